// A form's fields declared once: what a save writes from each kind of
// control, what a record shows in it, and what a new record starts with.
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Takes one record on a full round trip from form to table and back. SetUp creates the table and
// binds eight columns to the form's controls through a single Field_Set. The test then works on
// those shared controls in a fixed order: Clear, type, Fill into a Row, Insert, read back through
// Stored, Clear again, Load. The order matters, because the checks after each Clear and Load rely
// on the controls having held something else just before. A second save and a letter unknown to
// the combo finish the test.
class FieldsTest : public orv::test::DbTest {
protected:
    void SetUp() override {
        // The base step comes first because the next statement already uses conn().
        DbTest::SetUp();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_fields (id INTEGER PRIMARY KEY, f_text VARCHAR(20), "
                                         "f_note VARCHAR(100), f_amt NUMERIC(18,2), f_flag VARCHAR(1), f_post VARCHAR(1), "
                                         "f_dummy VARCHAR(1), f_type VARCHAR(1), f_code INTEGER)"));
        // Item order has to match the letters "ALE" given to Letter below: index 0 is A, index 1
        // is L and index 2 is E. Reordering either list alone would save the wrong letter.
        combo->addItems({QStringLiteral("Asset"), QStringLiteral("Liability"), QStringLiteral("Expense")});
        // The arguments carry the new-record state as well as the column: active starts ticked,
        // summary starts clear and writes S or D in place of Y or N, and the combo starts at item
        // 0. Coded takes two functions: one turns a stored code into the shown text, the other
        // turns the Tag into the value saved, so "7" becomes the number 7 and an empty Tag becomes
        // NULL.
        fields.Text(text, QStringLiteral("f_text"))
            .Text(note, QStringLiteral("f_note"))
            .Money(amount, QStringLiteral("f_amt"))
            .Check(active, QStringLiteral("f_flag"), true)
            .Check(summary, QStringLiteral("f_post"), false, QStringLiteral("S"), QStringLiteral("D"))
            .Yes_No(yes, no, QStringLiteral("f_dummy"))
            .Letter(combo, QStringLiteral("f_type"), QStringLiteral("ALE"), 0)
            .Coded(code, QStringLiteral("f_code"), [](const QString& c) { return QStringLiteral("Company ") + c; },
                   [](const QString& c) { return c.isEmpty() ? QVariant() : QVariant(c.toInt()); });
    }
    // Opens a new recordset at each call, so a call after an update sees the record as it then
    // stands. The id 1 is the one the test inserts.
    orv::db::Recordset Stored() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT * FROM orv_test_fields WHERE id = 1"));
        return rs;
    }

    orv::ui::Ui_Test_Scope ui;
    // Declared ahead of the controls, since their initializers take &form as parent. The form
    // deletes them when it goes, so nothing here frees them.
    QWidget form;
    QLineEdit* text = new QLineEdit(&form);
    QPlainTextEdit* note = new QPlainTextEdit(&form);
    QLineEdit* amount = new QLineEdit(&form);
    QCheckBox* active = new QCheckBox(&form);
    QCheckBox* summary = new QCheckBox(&form);
    QRadioButton* yes = new QRadioButton(&form);
    QRadioButton* no = new QRadioButton(&form);
    QComboBox* combo = new QComboBox(&form);
    QLineEdit* code = new QLineEdit(&form);
    // Being the last member, it is destroyed first, while the controls it was given pointers to
    // still exist.
    orv::ui::Field_Set fields;
};

TEST_F(FieldsTest, OneDeclarationGivesTheSaveTheLoadAndTheClear) {
    // The functions capture the fixture, not values, so each reads a control as it is when called:
    // type before the save, fresh after Clear, shown after Load.
    struct Case {
        const char* name;
        std::function<void()> type;   // what the user does on the form
        const char* column;
        QString stored;               // as the database gives it back ("" for NULL; the amount is read in paise)
        std::function<bool()> shown;  // the control after the record is loaded again
        std::function<bool()> fresh;  // the control after Clear
    };
    // Each case works a different control and column, which lets one record carry the whole table
    // of cases.
    const Case cases[] = {
        {"text trimmed", [&] { text->setText(QStringLiteral("  Markets ")); }, "f_text", QStringLiteral("Markets"),
         [&] { return text->text() == QLatin1String("Markets"); }, [&] { return text->text().isEmpty(); }},
        {"empty text is NULL", [&] { note->setPlainText(QStringLiteral("  ")); }, "f_note", QString(),
         [&] { return note->toPlainText().isEmpty(); }, [&] { return note->toPlainText().isEmpty(); }},
        {"amount at the limit, to the paisa", [&] { amount->setText(QStringLiteral("9,999,999,999,999.99")); }, "f_amt",
         QString(), [&] { return amount->text() == QLatin1String("9999999999999.99"); },
         [&] { return amount->text().isEmpty(); }},
        {"check box off", [&] { active->setChecked(false); }, "f_flag", QStringLiteral("N"),
         [&] { return !active->isChecked(); }, [&] { return active->isChecked(); }},
        {"check box of its own letters", [&] { summary->setChecked(true); }, "f_post", QStringLiteral("S"),
         [&] { return summary->isChecked(); }, [&] { return !summary->isChecked(); }},
        {"yes or no", [&] { yes->setChecked(true); }, "f_dummy", QStringLiteral("Y"), [&] { return yes->isChecked(); },
         [&] { return no->isChecked(); }},
        {"letter of a combo", [&] { combo->setCurrentIndex(2); }, "f_type", QStringLiteral("E"),
         [&] { return combo->currentIndex() == 2; }, [&] { return combo->currentIndex() == 0; }},
        {"code in the Tag", [&] { code->setText(QStringLiteral("Company 7")); orv::ui::Set_Tag(code, QStringLiteral("7")); },
         "f_code", QStringLiteral("7"),
         [&] { return code->text() == QLatin1String("Company 7") && orv::ui::Tag(code) == QLatin1String("7"); },
         [&] { return code->text().isEmpty() && orv::ui::Tag(code).isEmpty(); }},
    };
    // Typing starts from the new-record state. The active box is ticked by this Clear, so
    // unticking it in its case is a real change.
    fields.Clear();
    for (const Case& c : cases) c.type();
    orv::db::Row row(QStringLiteral("orv_test_fields"));
    // No control is bound to id, so it is set by hand; Fill adds the bound columns to the same
    // Row.
    row.Set(QStringLiteral("id"), 1);
    fields.Fill(row);
    row.Insert(conn());
    orv::db::Recordset rs = Stored();
    // 9,999,999,999,999.99 is 999999999999999 paise. Comparing whole paise avoids depending on how
    // the database writes the figure as text.
    EXPECT_EQ(rs["f_amt"].Paise(), orv::money::kMaxPaise);

    // Without this second Clear the controls would still hold what was typed, and the checks after
    // Load would pass even if Load did nothing.
    fields.Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The amount has an empty stored text in the table of cases, having been compared in paise
        // above.
        if (QLatin1String(c.column) != QLatin1String("f_amt")) {
            EXPECT_EQ(rs[QLatin1String(c.column)].Str(), c.stored);
        }
        EXPECT_TRUE(c.fresh());
    }
    // Apart from the note, which is empty in both states, each control must now differ from its
    // cleared state; the combo, for one, goes from item 0 to item 2.
    fields.Load(rs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.shown());
    }

    // Saved again unchanged, the record is the same; a letter no item
    // stands for shows the new record's item.
    orv::db::Row again(QStringLiteral("orv_test_fields"));
    // This Row gets no id: the WHERE clause of the update picks the record, and Fill supplies just
    // the bound columns.
    fields.Fill(again);
    again.Update(conn(), QStringLiteral("id = ?"), {1});
    orv::db::Recordset after = Stored();
    // Walks the names the database returns, so a column added to the table is compared without
    // touching this line.
    for (const QString& column : after.FieldNames()) EXPECT_EQ(after[column].Str(), rs[column].Str()) << column.toStdString();
    conn().Execute(QStringLiteral("UPDATE orv_test_fields SET f_type = 'Q'"));
    fields.Load(Stored());
    // The earlier Load left the combo at item 2, so 0 here shows that the unknown letter moved it
    // and did not merely leave it alone.
    EXPECT_EQ(combo->currentIndex(), 0);
}

} // namespace
