<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CPortSettingDlg</name>
    <message>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Map port</source>
        <translation>Map port</translation>
    </message>
    <message>
        <source>to device</source>
        <translation>to device</translation>
    </message>
    <message>
        <source>COM%1 is %2.</source>
        <translation>COM%1 is %2.</translation>
    </message>
    <message>
        <source>Nothing is plugged in there.</source>
        <translation>Nothing is plugged in there.</translation>
    </message>
    <message>
        <source>It cannot be opened now: radioprog-cli doctor tells why.</source>
        <translation>It cannot be opened now: radioprog-cli doctor tells why.</translation>
    </message>
    <message>
        <source>Plugged in: %1.</source>
        <translation>Plugged in: %1.</translation>
    </message>
    <message>
        <source>Stable name: %1</source>
        <translation>Stable name: %1</translation>
    </message>
</context>
</TS>
