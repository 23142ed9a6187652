<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>Cable</source>
        <translation>数据线</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Map port</source>
        <translation>将端口</translation>
    </message>
    <message>
        <source>to device</source>
        <translation>映射到设备</translation>
    </message>
    <message>
        <source>COM%1 is %2.</source>
        <translation>COM%1 对应 %2。</translation>
    </message>
    <message>
        <source>Nothing is plugged in there.</source>
        <translation>该处未插入设备。</translation>
    </message>
    <message>
        <source>It cannot be opened now: radioprog-cli doctor tells why.</source>
        <translation>现在无法打开：运行 radioprog-cli doctor 查看原因。</translation>
    </message>
    <message>
        <source>Plugged in: %1.</source>
        <translation>已插入：%1。</translation>
    </message>
    <message>
        <source>Stable name: %1</source>
        <translation>固定名称：%1</translation>
    </message>
</context>
</TS>
