<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CPortSettingDlg</name>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="17"/>
        <source>Port Setting</source>
        <translation>Port Setting</translation>
    </message>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="18"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="43"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../src/link/PortSettingDlg.cpp" line="44"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CProcessDlg</name>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="11"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="12"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="13"/>
        <source>Not start yet</source>
        <translation>Not start yet</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="16"/>
        <source>Process</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../../../src/link/ProcessDlg.cpp" line="25"/>
        <source>Progress：</source>
        <translation>Progress：</translation>
    </message>
</context>
<context>
    <name>CodeplugSession</name>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="15"/>
        <source>Could not Open the Port, Please check whether the Port are occupied or the device are ok</source>
        <translation>Could not Open the Port, Please check whether the Port are occupied or the device are ok</translation>
    </message>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="21"/>
        <source>Communication Error, Please check all the connections and the radio power</source>
        <translation>Communication Error, Please check all the connections and the radio power</translation>
    </message>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="26"/>
        <source>Program Interrupt, Please reset the radio and try again</source>
        <translation>Program Interrupt, Please reset the radio and try again</translation>
    </message>
    <message>
        <location filename="../../../src/link/SessionMessages.cpp" line="31"/>
        <source>

The frequency band over the range of the radio.
Click the OK button to continue, or click Cancel button to exit.</source>
        <translation>

The frequency band over the range of the radio.
Click the OK button to continue, or click Cancel button to exit.</translation>
    </message>
</context>
<context>
    <name>TransferController</name>
    <message>
        <location filename="../../../src/link/TransferController.cpp" line="221"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../src/link/TransferController.cpp" line="223"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../../src/link/TransferController.cpp" line="225"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
</TS>
