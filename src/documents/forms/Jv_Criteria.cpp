#include "documents/forms/Jv_Criteria.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Grid_Format.h"

#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Recordset.h"

#include <QColor>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

using namespace orv::ui;
using orv::typed::Kind;


Jv_Criteria::Jv_Criteria(QObject* form, Form_Rows& rows, QStringList docCodes, bool typeTyped) {
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 60, .readOnly = true, .noFocus = true});
    txtCompanyCode = company.box;
    const Pick_Row type = rows.Pick("txtTrxtype", "cmdTrxtype", QStringLiteral("Trx Type"), {.max = 10, .upper = true});
    txtTrxtype = type.box;
    txtTrxtype->setReadOnly(!typeTyped);
    txtDocNoFrom = rows.Typed("txtDocNoFrom", QStringLiteral("Document No. From"), Kind::Doc_No());
    txtDocNoTo = rows.Typed("txtDocNoTo", QStringLiteral("To"), Kind::Doc_No());
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Date  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);

    On(company.button, &QPushButton::clicked, form, [this] {
        Pick_Company(txtCompanyCode);
    });
    On(type.button, &QPushButton::clicked, form, [this, docCodes] {
        if (Tag(txtCompanyCode).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
        const orv::db::Sql_Filter codes = orv::db::In(QStringLiteral("TRX_DOCCODE"), QVariantList(docCodes.begin(), docCodes.end()));
        QVariantList values = {Tag(txtCompanyCode).toInt()};
        values += codes.Values();
        Pick_Into(txtTrxtype,
                  QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ?") + codes.Sql() +
                      QStringLiteral(" ORDER BY TRX_TYPE"),
                  values, QStringLiteral("Select Trx Type"), 1, 1, 2);
    });
    On_Validate(txtDocNoFrom, [this](bool&) {
        if (txtDocNoTo->text().trimmed().isEmpty()) txtDocNoTo->setText(txtDocNoFrom->text());
    });
}

void Jv_Criteria::Start_Dates() {
    DTP_FromDt->Set_Value(Get_Year_Start(orv::session::Business_Day()));
    DTP_ToDt->Set_Value(orv::session::Business_Day());
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
}

void Jv_Criteria::Clear() {
    for (QLineEdit* box : {txtCompanyCode, txtTrxtype, txtDocNoFrom, txtDocNoTo}) {
        box->clear();
        Set_Tag(box, QString());
    }
}

void Jv_Criteria::Add_Line_Conditions(orv::db::Sql_Filter& f) const {
    // The number boxes read document numbers; an empty To finds up to 999999.
    const qint64 upper = Typed_Empty(txtDocNoTo) ? 999999 : Typed_Doc_No(txtDocNoTo).value();
    f.And(orv::db::Sql_Filter::Literal("TM_DOCNO BETWEEN ? AND ?", {Typed_Doc_No(txtDocNoFrom).value(), upper}));
    // The type is a code from the list: its "%" or "_" only itself.
    if (!txtTrxtype->text().isEmpty())
        f.And(orv::db::Sql_Filter::Literal("TM_TRXTYPE LIKE ? ESCAPE '!'", {Like_Literal(txtTrxtype->text())}));
    if (!Tag(txtCompanyCode).isEmpty()) f.And(orv::db::Sql_Filter::Literal("TM_SRC_COMPANY = ?", {Tag(txtCompanyCode).toInt()}));
}

void Jv_Criteria::Add_Date_Condition(orv::db::Sql_Filter& f, const QString& column) const {
    const bool hasFrom = DTP_FromDt->Has_Value(), hasTo = DTP_ToDt->Has_Value();
    if (hasFrom != hasTo) throw orv::db::Refusal(QStringLiteral("Specify From & To  dates"));
    // The whole to-day counts, whatever the time of the document.
    if (hasFrom)
        f.And(orv::db::Days_Between(column, DTP_FromDt->Value(), DTP_ToDt->Value()));
}

QString Finder_Stamp(const QDateTime& when, bool twoBlanks) {
    if (!when.isValid()) return QString();
    return QLocale::c().toString(when, twoBlanks ? QStringLiteral("dd-MM-yyyy  ddd HH:mm:ss")
                                                 : QStringLiteral("dd-MM-yyyy ddd HH:mm:ss"));
}

void Open_Finder_Search(orv::db::Recordset& rs, const QString& sql, const QVariantList& values) {
    try {
        rs.Open(sql, values);
    } catch (const orv::db::DbError& e) {
        throw orv::db::Refusal(e.Description);
    }
}

void Fill_Finder_Grid(VSFlexGrid& grid, orv::db::Recordset& rs, const std::function<QStringList(orv::db::Recordset&)>& cells) {
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("There are no documents matching your query criteria"), vbInformation);
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, QString());
    int row = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        if (grid.Rows() <= row) grid.SetRows(row + 1);
        const QStringList texts = cells(rs);
        for (int c = 0; c < texts.size(); ++c) grid.SetTextMatrix(row, c, texts[c]);
    }
    grid.Select(1, 0);
    grid.SetTopRow(1);
}

void Lay_Out_Finder_Grid(VSFlexGrid& grid, const QString& format) {
    grid.SetFormatString(format);
    grid.SetRows(15);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetEditable(0);
    grid.SetSelectionMode(1);
    grid.SetBackColorSel(QColor(0, 255, 255));
    grid.SetForeColorSel(QColor(0, 0, 0));
}

void Add_Finder_Result_Buttons(QWidget* frame, QBoxLayout& layout, VSFlexGrid& grid, PrintGrid& pg,
                               const char* showPicture, std::function<void()> close, std::function<void()> back,
                               std::function<void()> show) {
    Button_Strip strip(frame, layout);
    strip.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [&grid, &pg] {
        Copy_Grid(grid, *pg.Inner_Grid, false, 0);
        pg.Export_To_Excel();
    });
    strip.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), std::move(close));
    strip.Add("cmdBack", "BACK", QStringLiteral("Back"), std::move(back));
    strip.Add("cmdShow", showPicture, QStringLiteral("Show Details"), std::move(show));
}

QStringList Doc_Key_Cells(orv::db::Recordset& rs) {
    return {rs["TM_TRXTYPE"].Str(), QString::number(rs["TM_DOCNO"].Lng()),
            QLocale::c().toString(rs["TM_DOCDATE"].Date(), QStringLiteral("dd-MMM-yyyy")),
            QLocale::c().toString(rs["TM_PERIOD"].Date(), QStringLiteral("MMM-yyyy")).toLower()};
}

void Doc_Status_Filter::Add_Status_Options(Form_Rows& rows) {
    const auto options = rows.Options(QString(), {{"Opt_All", QStringLiteral("All")},
                                                  {"Opt_NotPosted", QStringLiteral("Not Posted")},
                                                  {"Opt_Posted", QStringLiteral("Posted")},
                                                  {"Opt_Cancel", QStringLiteral("Cancelled")}});
    Opt_All = options[0];
    Opt_NotPosted = options[1];
    Opt_Posted = options[2];
    Opt_Cancel = options[3];
}

QString Doc_Status_Filter::Status_Flag() const {
    if (Opt_NotPosted->isChecked()) return QStringLiteral("N");
    if (Opt_Posted->isChecked()) return QStringLiteral("Y");
    if (Opt_Cancel->isChecked()) return QStringLiteral("C");
    return QString();
}

void Pick_Entered_By(QLineEdit* box, QLineEdit* name) {
    const auto pick = Pick_Into(box,
                                QStringLiteral("SELECT COALESCE(US_USER_SHORTNAME, US_USERID) AS ShortName, US_NAME AS Name "
                                               "FROM APPL_USERS ORDER BY 1"),
                                {}, QStringLiteral("Select Enter By"), 1, 1, 2);
    name->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
}
