/*
 * Keeps the session's two segment lists and answers single lookups of segments, GL codes and
 * income groups. Load_Segment_Lists must run before Fill_Segment_Combo, which reads only the list
 * in memory, while the lookups by code or description query the database at each call and so see
 * later changes that the lists do not.
 */
#include "app/Segments.h"

#include "app/Session_State.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QStringList>

void Load_Segment_Lists() {
    // Both lists start over, so a second load replaces the first. Segments A/Alpha and B/Beta give
    // "|Alpha|Beta" and "#;|#A;Alpha|#B;Beta".
    g_SegmentComboList = QStringLiteral("#;");
    g_SegmentDescList.clear();
    orv::db::Recordset rs;
    // A fixed order, so that grids and combo boxes list the segments alike
    // on every workstation and backend.
    rs.Open(QStringLiteral("SELECT BS_CODE, BS_DESC FROM ZB_BUSINESS_SEGMENTS "
                           "ORDER BY CASE WHEN BS_SRNO IS NULL THEN 1 ELSE 0 END, BS_SRNO, BS_CODE"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = rs[QStringLiteral("BS_CODE")].Str();
        const QString desc = rs[QStringLiteral("BS_DESC")].Str();
        g_SegmentDescList += QLatin1Char('|') + desc;
        g_SegmentComboList += QStringLiteral("|#") + code + QLatin1Char(';') + desc;
    }
    rs.Close();
}

void Fill_Segment_Combo(QComboBox* combo) {
    // An empty list still splits into one empty piece, so entry 0 is blanked or added even then. A
    // description must not contain "|", or it would take two entries and shift those after it.
    const QStringList pieces = g_SegmentDescList.split(QLatin1Char('|'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i < combo->count())
            combo->setItemText(i, pieces[i]);
        else
            combo->addItem(pieces[i]);
    }
}

QString Get_Segment_Code(const QString& segmentDesc) {
    if (segmentDesc.isEmpty()) return QString();
    orv::db::Recordset rs;
    rs.Open(QStringLiteral("SELECT BS_CODE FROM ZB_BUSINESS_SEGMENTS WHERE BS_DESC = ? ORDER BY BS_CODE"),
            {segmentDesc});
    // When several segments share the description, the lowest code is taken.
    const QString code = rs.RecordCount() > 0 ? rs[QStringLiteral("BS_CODE")].Str() : QString();
    rs.Close();
    return code;
}

QString Get_Segment_Desc(const QString& segmentCode) {
    if (segmentCode.isEmpty()) return QString();
    orv::db::Recordset rs;
    rs.Open(QStringLiteral("SELECT BS_DESC FROM ZB_BUSINESS_SEGMENTS WHERE BS_CODE = ?"), {segmentCode});
    const QString desc = rs.RecordCount() > 0 ? rs[QStringLiteral("BS_DESC")].Str() : QString();
    rs.Close();
    return desc;
}

QString Get_GL_Activity(const QString& glCode, const QString& teamCode) {
    orv::db::Recordset gl;
    gl.Open(QStringLiteral("SELECT GM_LOCK_ACTIVITY FROM ZB_GLMST WHERE GM_GLCODE = ?"), {glCode});
    // An unknown GL code ends here, before the team is looked at.
    if (gl.RecordCount() == 0) return QString();
    const QString locked = gl[QStringLiteral("GM_LOCK_ACTIVITY")].Str();
    gl.Close();
    if (!locked.isEmpty()) return locked;

    // Team codes are matched without regard to case; a code stored exactly
    // as given wins over another spelling of it.
    orv::db::Recordset team;
    // For "ab", with both "AB" and "ab" stored, "ab" sorts first; with no exact spelling the
    // lowest code wins.
    team.Open(QStringLiteral("SELECT SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND UPPER(SM_CODE) = ? "
                             "ORDER BY CASE WHEN SM_CODE = ? THEN 0 ELSE 1 END, SM_CODE"),
              {teamCode.toUpper(), teamCode});
    const QString segment = team.RecordCount() > 0 ? team[QStringLiteral("SM_REF")].Str() : QString();
    team.Close();
    return segment;
}

QString Get_Income_Group_Name(const QString& incomeGroup) {
    if (incomeGroup == QLatin1String("OPR")) return QStringLiteral("Operating Income");
    if (incomeGroup == QLatin1String("INT")) return QStringLiteral("Interest Income");
    if (incomeGroup == QLatin1String("EXP")) return QStringLiteral("Other Expense");
    if (incomeGroup == QLatin1String("INC")) return QStringLiteral("Other Income");
    return QStringLiteral("Un-Grouped");
}
