<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CParamAdjustDlg</name>
    <message>
        <source>Param Adjust</source>
        <translation>参数调节</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>narrow low</source>
        <translation>窄带 低</translation>
    </message>
    <message>
        <source>narrow high</source>
        <translation>窄带 高</translation>
    </message>
    <message>
        <source>wide low</source>
        <translation>宽带 低</translation>
    </message>
    <message>
        <source>wide high</source>
        <translation>宽带 高</translation>
    </message>
    <message>
        <source>sql detect 1</source>
        <translation>静噪检测 1</translation>
    </message>
    <message>
        <source>sql detect 2</source>
        <translation>静噪检测 2</translation>
    </message>
    <message>
        <source>sql detect 3</source>
        <translation>静噪检测 3</translation>
    </message>
    <message>
        <source>sql detect 4</source>
        <translation>静噪检测 4</translation>
    </message>
    <message>
        <source>Narrow detect 1</source>
        <translation>窄带检测 1</translation>
    </message>
    <message>
        <source>Narrow detect 2</source>
        <translation>窄带检测 2</translation>
    </message>
    <message>
        <source>Wide detect 1</source>
        <translation>宽带检测 1</translation>
    </message>
    <message>
        <source>Wide detect 2</source>
        <translation>宽带检测 2</translation>
    </message>
    <message>
        <source>W/N Sql Difference</source>
        <translation>宽窄带静噪差值</translation>
    </message>
    <message>
        <source>Sql detect set low</source>
        <translation>静噪检测设定 低</translation>
    </message>
    <message>
        <source>Sql detect set high</source>
        <translation>静噪检测设定 高</translation>
    </message>
    <message>
        <source>Mic input gain (ana)</source>
        <translation>话筒输入增益 (模拟)</translation>
    </message>
    <message>
        <source>Mic input gain (digit)</source>
        <translation>话筒输入增益 (数字)</translation>
    </message>
    <message>
        <source>Mic amp gain</source>
        <translation>话筒放大增益</translation>
    </message>
    <message>
        <source>Max amp offset</source>
        <translation>最大调制偏移</translation>
    </message>
    <message>
        <source>Tone amp offset (ana)</source>
        <translation>信令调制偏移 (模拟)</translation>
    </message>
    <message>
        <source>Tone amp offset (digit)</source>
        <translation>信令调制偏移 (数字)</translation>
    </message>
</context>
<context>
    <name>CSqlTuningDlg</name>
    <message>
        <source>Param Adjust</source>
        <translation>参数调节</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CSoftwareInfoDlg</name>
    <message>
        <source>Software Information</source>
        <translation>软件信息</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Freq Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Low Freq 1</source>
        <translation>低端频率 1</translation>
    </message>
    <message>
        <source>High Freq 1</source>
        <translation>高端频率 1</translation>
    </message>
    <message>
        <source>Low Freq 2</source>
        <translation>低端频率 2</translation>
    </message>
    <message>
        <source>High Freq 2</source>
        <translation>高端频率 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
