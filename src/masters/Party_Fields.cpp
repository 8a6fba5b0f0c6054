/*
 * Runs the pick lists behind the coded fields, looks up an income-tax state's name and builds the
 * five-line address frame. The pick functions hand their SQL to Pick_Into and reduce its result to
 * whether a row was chosen; the chosen code is left in the box's Tag. Where the code has a box of
 * its own, Pick_Pair moves it there. Nothing is kept between calls.
 */
#include "masters/Party_Fields.h"

#include "app/App_Conn.h"
#include "app/Lov_Access.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace orv::parties {

bool Pick_Pair(QLineEdit* codeBox, QLineEdit* textBox, const QString& sql, const QVariantList& values,
               const QString& title) {
    const bool chosen = Pick_Into(textBox, sql, values, title).Chosen();
    // The code has to be copied before the next line empties the Tag; in the other order codeBox
    // would stay blank after a choice.
    codeBox->setText(orv::ui::Tag(textBox));
    orv::ui::Set_Tag(textBox, QString());
    return chosen;
}

bool Pick_Related_Party(QLineEdit* codeBox, QLineEdit* nameBox) {
    return Pick_Pair(codeBox, nameBox,
                     QStringLiteral("SELECT RP_CODE Code, RP_NAME Name FROM ZB_RELATED_PARTY ORDER BY RP_CODE"), {},
                     QStringLiteral("Select Related Party"));
}

bool Pick_Tds_Tax_Code(QLineEdit* codeBox, QLineEdit* descBox) {
    return Pick_Pair(codeBox, descBox,
                     QStringLiteral("SELECT XM_TAXCODE Code, XM_TAXDESC Description FROM ZB_TAXMST WHERE XM_TAXTYPE = 'D'"),
                     {}, QStringLiteral("Select Tax Code"));
}

namespace {
// The heading goes into the SQL text because a column alias cannot be a bound value, so it must
// stay a plain identifier such as Team. The record type is bound.
bool Pick_Lookup(QLineEdit* box, int recType, const QString& heading, const QString& title) {
    return Pick_Into(box,
                     QStringLiteral("SELECT SM_CODE Code, SM_DESC %1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                    "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE")
                         .arg(heading),
                     {recType}, title)
        .Chosen();
}
} // namespace

bool Pick_Team(QLineEdit* box) { return Pick_Lookup(box, 10, QStringLiteral("Team"), QStringLiteral("Select Team")); }
bool Pick_Location(QLineEdit* box) {
    return Pick_Lookup(box, 6, QStringLiteral("Location"), QStringLiteral("Select Location"));
}

bool Pick_It_State(QLineEdit* box, const QString& title) {
    return Pick_Into(box,
                     QStringLiteral("SELECT SM_CODE Code, SM_DESC State FROM ZB_SYSTEM_SUNDRYMST "
                                    "WHERE SM_RECTYPE = 1 AND SM_CODE <> '00' ORDER BY SM_CODE"),
                     {}, title)
        .Chosen();
}

QString It_State_Desc(const QString& code) {
    // An empty code is answered without a query.
    if (code.isEmpty()) return QString();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_DESC FROM ZB_SYSTEM_SUNDRYMST WHERE SM_RECTYPE = 1 AND SM_CODE = ?"), {code});
    return rs.RecordCount() ? rs[0].Str() : QString();
}

// Qt's parent links own the labels and edits through the frame, so boxes[] holds borrowed pointers
// that end with it.
QGroupBox* Address_Frame(QWidget* parent, QLineEdit* boxes[5]) {
    auto* frame = new QGroupBox(QStringLiteral("Address"), parent);
    auto* grid = new QGridLayout(frame);
    const char* captions[5] = {"Flat/Door", "Premise/ Building", "Road/Street", "Area/Locality", "City/Town"};
    const char* names[5] = {"Txt_Add1", "Txt_Add2", "Txt_Add3", "Txt_Add4", "Txt_Add5"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QLatin1String(captions[i]), frame), i, 0);
        boxes[i] = orv::ui::Named(new QLineEdit(frame), names[i]);
        // The limit also cuts text set from code: a 30-character line loaded here keeps its first
        // 25.
        boxes[i]->setMaxLength(25);
        grid->addWidget(boxes[i], i, 1, 1, 2);
    }
    return frame;
}

} // namespace orv::parties
