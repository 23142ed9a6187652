<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CBackupListDlg</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Compare with Document</source>
        <translation>与文档比较</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>打开备份</translation>
    </message>
    <message>
        <source>No backups yet. Every complete read from a radio is saved in %1</source>
        <translation>还没有备份。每次从对讲机完整读出的数据都保存在 %1</translation>
    </message>
    <message>
        <source>Every complete read from a radio, newest first (folder %1):</source>
        <translation>每次从对讲机完整读出的数据，最新的在前（文件夹 %1）：</translation>
    </message>
    <message>
        <source>Read at</source>
        <translation>读出时间</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>信道数</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>"%1" and "%2" hold the same data.</source>
        <translation>“%1”与“%2”的数据相同。</translation>
    </message>
    <message>
        <source>From "%1" to "%2", differences: %3</source>
        <translation>从“%1”到“%2”，不同之处：%3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>打开备份(&amp;B)...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>比较(&amp;W)...</translation>
    </message>
</context>
<context>
    <name>CProcessDlg</name>
    <message>
        <source>Verify after write</source>
        <translation>写入后校验</translation>
    </message>
    <message>
        <source>After writing, read the data back from the radio and compare it byte for byte</source>
        <translation>写入后从对讲机读回数据并逐字节比较</translation>
    </message>
</context>
<context>
    <name>CWritePreviewDlg</name>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Write Data</source>
        <translation>写数据</translation>
    </message>
    <message>
        <source>The image is the same as the last image read from a radio (%1): the write changes nothing.</source>
        <translation>与最近一次从对讲机读出的数据（%1）相同：写入不会改变任何内容。</translation>
    </message>
    <message>
        <source>Compared with the last image read from a radio (%1), the write makes these changes (%2):</source>
        <translation>与最近一次从对讲机读出的数据（%1）相比，写入将作如下改动（%2 处）：</translation>
    </message>
</context>
</TS>
