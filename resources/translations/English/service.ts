<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CParamAdjustDlg</name>
    <message>
        <source>Param Adjust</source>
        <translation>Param Adjust</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>narrow low</source>
        <translation>narrow low</translation>
    </message>
    <message>
        <source>narrow high</source>
        <translation>narrow high</translation>
    </message>
    <message>
        <source>wide low</source>
        <translation>wide low</translation>
    </message>
    <message>
        <source>wide high</source>
        <translation>wide high</translation>
    </message>
    <message>
        <source>sql detect 1</source>
        <translation>sql detect 1</translation>
    </message>
    <message>
        <source>sql detect 2</source>
        <translation>sql detect 2</translation>
    </message>
    <message>
        <source>sql detect 3</source>
        <translation>sql detect 3</translation>
    </message>
    <message>
        <source>sql detect 4</source>
        <translation>sql detect 4</translation>
    </message>
    <message>
        <source>Narrow detect 1</source>
        <translation>Narrow detect 1</translation>
    </message>
    <message>
        <source>Narrow detect 2</source>
        <translation>Narrow detect 2</translation>
    </message>
    <message>
        <source>Wide detect 1</source>
        <translation>Wide detect 1</translation>
    </message>
    <message>
        <source>Wide detect 2</source>
        <translation>Wide detect 2</translation>
    </message>
    <message>
        <source>W/N Sql Difference</source>
        <translation>W/N Sql Difference</translation>
    </message>
    <message>
        <source>Sql detect set low</source>
        <translation>Sql detect set low</translation>
    </message>
    <message>
        <source>Sql detect set high</source>
        <translation>Sql detect set high</translation>
    </message>
    <message>
        <source>Mic input gain (ana)</source>
        <translation>Mic input gain (ana)</translation>
    </message>
    <message>
        <source>Mic input gain (digit)</source>
        <translation>Mic input gain (digit)</translation>
    </message>
    <message>
        <source>Mic amp gain</source>
        <translation>Mic amp gain</translation>
    </message>
    <message>
        <source>Max amp offset</source>
        <translation>Max amp offset</translation>
    </message>
    <message>
        <source>Tone amp offset (ana)</source>
        <translation>Tone amp offset (ana)</translation>
    </message>
    <message>
        <source>Tone amp offset (digit)</source>
        <translation>Tone amp offset (digit)</translation>
    </message>
</context>
<context>
    <name>CSqlTuningDlg</name>
    <message>
        <source>Param Adjust</source>
        <translation>Param Adjust</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSoftwareInfoDlg</name>
    <message>
        <source>Software Information</source>
        <translation>Software Information</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Freq Band</source>
        <translation>Freq Band</translation>
    </message>
    <message>
        <source>Low Freq 1</source>
        <translation>Low Freq 1</translation>
    </message>
    <message>
        <source>High Freq 1</source>
        <translation>High Freq 1</translation>
    </message>
    <message>
        <source>Low Freq 2</source>
        <translation>Low Freq 2</translation>
    </message>
    <message>
        <source>High Freq 2</source>
        <translation>High Freq 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CStunKillDlg</name>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
</context>
</TS>
