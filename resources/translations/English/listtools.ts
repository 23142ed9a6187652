<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Import Channels...</translation>
    </message>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>&amp;Export Channels...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Delete Channels</source>
        <translation>&amp;Delete Channels</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Row</source>
        <translation>&amp;Insert Empty Row</translation>
    </message>
    <message>
        <source>R&amp;emove Row</source>
        <translation>R&amp;emove Row</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Move Do&amp;wn</translation>
    </message>
    <message>
        <source>Sort by Rx &amp;Frequency</source>
        <translation>Sort by Rx &amp;Frequency</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sort by &amp;Name</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Undo the last change
Undo</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Redo the change undone last
Redo</translation>
    </message>
</context>
</TS>
