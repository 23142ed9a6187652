<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CBackupListDlg</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Compare with Document</source>
        <translation>Compare with Document</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Open Backup</translation>
    </message>
    <message>
        <source>No backups yet. Every complete read from a radio is saved in %1</source>
        <translation>No backups yet. Every complete read from a radio is saved in %1</translation>
    </message>
    <message>
        <source>Every complete read from a radio, newest first (folder %1):</source>
        <translation>Every complete read from a radio, newest first (folder %1):</translation>
    </message>
    <message>
        <source>Read at</source>
        <translation>Read at</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>"%1" and "%2" hold the same data.</source>
        <translation>"%1" and "%2" hold the same data.</translation>
    </message>
    <message>
        <source>From "%1" to "%2", differences: %3</source>
        <translation>From "%1" to "%2", differences: %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>Open &amp;Backup...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Compare &amp;With...</translation>
    </message>
</context>
<context>
    <name>CProcessDlg</name>
    <message>
        <source>Verify after write</source>
        <translation>Verify after write</translation>
    </message>
    <message>
        <source>After writing, read the data back from the radio and compare it byte for byte</source>
        <translation>After writing, read the data back from the radio and compare it byte for byte</translation>
    </message>
</context>
<context>
    <name>CWritePreviewDlg</name>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Write Data</source>
        <translation>Write Data</translation>
    </message>
    <message>
        <source>The image is the same as the last image read from a radio (%1): the write changes nothing.</source>
        <translation>The image is the same as the last image read from a radio (%1): the write changes nothing.</translation>
    </message>
    <message>
        <source>Compared with the last image read from a radio (%1), the write makes these changes (%2):</source>
        <translation>Compared with the last image read from a radio (%1), the write makes these changes (%2):</translation>
    </message>
</context>
</TS>
