<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>导入信道(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>导出信道(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Channels</source>
        <translation>删除信道(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Row</source>
        <translation>插入空行(&amp;I)</translation>
    </message>
    <message>
        <source>R&amp;emove Row</source>
        <translation>移除行(&amp;E)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>Sort by Rx &amp;Frequency</source>
        <translation>按接收频率排序(&amp;F)</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>按名字排序(&amp;N)</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>撤销上一次修改
撤销</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>重做刚撤销的修改
重做</translation>
    </message>
</context>
</TS>
