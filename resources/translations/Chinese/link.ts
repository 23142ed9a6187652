<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CPortSettingDlg</name>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="17"/>
        <source>Port Setting</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="18"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="43"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="44"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CProcessDlg</name>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="11"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="12"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="13"/>
        <source>Not start yet</source>
        <translation>尚未开始</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="16"/>
        <source>Process</source>
        <translation>进度</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="25"/>
        <source>Progress：</source>
        <translation>进度：</translation>
    </message>
</context>
<context>
    <name>CodeplugSession</name>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="15"/>
        <source>Could not Open the Port, Please check whether the Port are occupied or the device are ok</source>
        <translation>无法打开端口，请检查端口是否被占用或设备是否正常</translation>
    </message>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="21"/>
        <source>Communication Error, Please check all the connections and the radio power</source>
        <translation>通讯出错，请检查所有连接及对讲机电源</translation>
    </message>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="26"/>
        <source>Program Interrupt, Please reset the radio and try again</source>
        <translation>编程中断，请重启对讲机后再试</translation>
    </message>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="31"/>
        <source>

The frequency band over the range of the radio.
Click the OK button to continue, or click Cancel button to exit.</source>
        <translation>

频段超出对讲机的范围。
按“确定”继续，或按“取消”退出。</translation>
    </message>
</context>
<context>
    <name>TransferController</name>
    <message>
        <location filename="../../../src/link/TransferController.cpp" line="221"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../../src/link/TransferController.cpp" line="223"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../../src/link/TransferController.cpp" line="225"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
</TS>
