// docs/KINDS.md is the table of every kind the forms build: each registered
// form is opened as the program opens it, and every box and grid column of
// it that holds a kind is listed with that kind. The case fails when the file
// differs from what the forms build; ORVELLE_WRITE_KINDS=1 writes the file
// instead (scripts/write-kinds.sh), so the table is never kept by hand.
#include "app/Form_Registry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "books/Ledger_Books.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace {

using namespace orv::ui;
using orv::typed::Kind;

QString Figure_Text(const orv::money::Figure& f) { return orv::typed::Figure_Text(f); }

// The message box's icon by its name.
QString Style_Name(int style) {
    switch (style) {
    case vbOKOnly: return QStringLiteral("no icon");
    case vbCritical: return QStringLiteral("critical");
    case vbQuestion: return QStringLiteral("question");
    case vbExclamation: return QStringLiteral("exclamation");
    default: return QStringLiteral("style %1").arg(style);
    }
}

// A kind as one line: its shape and bounds, then what differs from the
// kind's defaults (the refusal's words, its icon and title, Required).
QString Describe(const Kind& k) {
    QString text;
    switch (k.shape()) {
    case Kind::Shape::Date: text = QStringLiteral("a date"); break;
    case Kind::Shape::Doc_No: text = QStringLiteral("a document number"); break;
    case Kind::Shape::Number:
        text = k.decimals() == 0 ? QStringLiteral("a whole number")
                                 : QStringLiteral("%1 decimal%2").arg(k.decimals()).arg(k.decimals() == 1 ? "" : "s");
        break;
    }
    if (k.shape() != Kind::Shape::Date) {
        const QString lo = k.min() ? Figure_Text(*k.min()) : QStringLiteral("any");
        const QString hi = k.max() ? Figure_Text(*k.max()) : QStringLiteral("any");
        text += QStringLiteral(", %1 to %2").arg(lo, hi);
    }
    const QString usual = k.shape() == Kind::Shape::Date ? QStringLiteral("Enter Valid Date") : QStringLiteral("Enter Numeric Value");
    if (k.message() != usual) text += QStringLiteral(", \"%1\"").arg(k.message());
    if (k.aboveMessage() != k.message() && k.aboveMessage() == k.belowMessage()) {
        text += QStringLiteral(", outside it \"%1\"").arg(k.aboveMessage());
    } else {
        if (k.aboveMessage() != k.message()) text += QStringLiteral(", above it \"%1\"").arg(k.aboveMessage());
        if (k.belowMessage() != k.message()) text += QStringLiteral(", below it \"%1\"").arg(k.belowMessage());
    }
    if (k.style() != vbInformation) text += QStringLiteral(", %1").arg(Style_Name(k.style()));
    if (!k.title().isEmpty()) text += QStringLiteral(", title \"%1\"").arg(k.title());
    if (k.required())
        text += k.requiredMessage() != k.message() ? QStringLiteral(", required \"%1\"").arg(k.requiredMessage())
                                                   : QStringLiteral(", required");
    return text.replace(u'|', QStringLiteral("\\|"));
}

QString Cell(QString text) { return text.replace(u'|', QStringLiteral("\\|")).replace(u'\n', u' '); }

// The rows of one form: its typed boxes, then its grids' columns with a kind.
QStringList Kinds_Of(const QString& name, const Form& form) {
    QStringList rows;
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
        const Kind* k = Kind_Of_Box(box);
        if (!k || box->objectName().isEmpty()) continue;
        rows << QStringLiteral("| %1 | `%2` | %3 |").arg(name, box->objectName(), Describe(*k));
    }
    for (const VSFlexGrid* grid : form.findChildren<VSFlexGrid*>())
        for (int col = 0; col < grid->Cols(); ++col)
            if (const Kind* k = grid->ColKind(col)) {
                const QString heading = grid->FixedRows() > 0 ? grid->TextMatrix(0, col).trimmed() : QString();
                const QString column = heading.isEmpty() ? QStringLiteral("column %1").arg(col)
                                                         : QStringLiteral("\"%1\"").arg(Cell(heading));
                rows << QStringLiteral("| %1 | `%2` %3 | %4 |").arg(name, grid->objectName(), column, Describe(*k));
            }
    rows.removeDuplicates();
    return rows;
}

QString Kinds_Table(const QStringList& rows) {
    QString text = QStringLiteral(
        "# The kinds of the typed boxes and columns\n"
        "\n"
        "Every box and grid column a user types a figure, a number or a date into has a kind\n"
        "(`orv::typed::Kind`, docs/TYPED_VALUES.md). This table is written from the code: every registered\n"
        "form is opened as the program opens it, on the sample books, and each box and grid column that\n"
        "then holds a kind is listed with it (a box or column that takes its kind later, on a choice or\n"
        "a page the form loads, is not). Do not edit it by hand: `scripts/write-kinds.sh` writes it again,\n"
        "and the test `KindsTable.DocsKindsMdIsWhatTheFormsBuild` fails while it differs from the forms.\n"
        "\n"
        "A kind reads: its decimals (a whole number, a document number, a date), its range, and what the\n"
        "form gave it beyond the defaults: the refusal's words (\"Enter Numeric Value\" or \"Enter Valid\n"
        "Date\" where none is given), the words for a figure above or below its bounds, the message box's icon\n"
        "(information unless named) and title, and whether an empty text is refused.\n"
        "\n"
        "| Form | Box or column | Kind |\n"
        "|---|---|---|\n");
    for (const QString& row : rows) text += row + u'\n';
    return text;
}

class KindsTable : public orv::test::DbTest {};

TEST_F(KindsTable, DocsKindsMdIsWhatTheFormsBuild) {
    orv::test::Define_Standard_Books(conn());
    Register_All_Forms();
    Set_Ui_Test_Mode(true);
    QStringList names = Form_Class_Names();
    std::sort(names.begin(), names.end());
    QStringList rows;
    for (const QString& name : names) {
        QPointer<Form> f = Form_By_Name(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        Guard([&f] { f->Show(); });
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        if (f && !f->Is_Released()) rows << Kinds_Of(name, *f);
        Release_All_Forms();
        Reset_Ui_Test_State();
    }
    const QString table = Kinds_Table(rows);
    const QString path = QStringLiteral(ORVELLE_SOURCE_DIR "/docs/KINDS.md");
    if (qEnvironmentVariableIsSet("ORVELLE_WRITE_KINDS")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(table.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString kept = QString::fromUtf8(in.readAll());
    if (kept == table) return;
    // The first row that differs, to say what changed.
    const QStringList a = kept.split(u'\n'), b = table.split(u'\n');
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    ADD_FAILURE() << "docs/KINDS.md differs from the kinds the forms build; write it again with scripts/write-kinds.sh\n"
                  << "  line " << i + 1 << " kept:  " << (i < a.size() ? a[i] : QString()).toStdString() << "\n"
                  << "  line " << i + 1 << " built: " << (i < b.size() ? b[i] : QString()).toStdString();
}

} // namespace
