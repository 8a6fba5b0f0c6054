#include "schema/Program_Table.h"

#include "platform/db/Acting_For.h"
#include "schema/Document_Kind_Table.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

// The resources live in the static library: bring them in explicitly.
static void InitOrvelleResources() { Q_INIT_RESOURCE(resources); }

namespace {
QList<QStringList> ReadTsv(const QString& path) {
    static const bool init = (InitOrvelleResources(), true);
    Q_UNUSED(init);
    QList<QStringList> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("missing resource %s", qPrintable(path));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

// A setting the table may hold: its key, the values it is known to take (as
// the table writes them), where it is read into, and for a public member of
// the form the value the member is set to. A setting of the program's kind of
// document is never written in the table: the kind sets it.
struct Known_Setting {
    QString key;
    QStringList values;
    std::function<void(Program_Entry&, const QString&)> read;
    std::function<QVariant(const Program_Entry&)> member;
    bool ofKind = false;
};

View_Mode View_Mode_Of(const QString& v) { return v == QLatin1String("-1") ? View_Mode::View : View_Mode::Maintain; }
// A value of a known list of whole numbers (it is one of them: checked first).
int Whole(const QString& v) { return v.toInt(); }
QStringList Numbers(std::initializer_list<int> values) {
    QStringList out;
    for (int v : values) out << QString::number(v);
    return out;
}
QVariant Book_Text(const Program_Entry& e) {
    if (!e.book) return {};
    return *e.book == Book_Kind::Bank ? QStringLiteral("B") : QStringLiteral("C");
}
QVariant Doc_Code(const Program_Entry& e) { return e.doc_code ? QVariant(*e.doc_code) : QVariant(); }

const std::vector<Known_Setting>& Known_Settings() {
    static const std::vector<Known_Setting> known = {
        {QStringLiteral("action"), {QStringLiteral("none"), QStringLiteral("exit"), QStringLiteral("help")},
         [](Program_Entry& e, const QString& v) {
             e.kind = v == QLatin1String("exit") ? Program_Kind::Exit
                    : v == QLatin1String("help") ? Program_Kind::Help
                                                 : Program_Kind::Nothing;
         },
         {}},
        {QStringLiteral("g_ViewOnly"), {QStringLiteral("-1"), QStringLiteral("0")},
         [](Program_Entry& e, const QString& v) { e.view_only = View_Mode_Of(v); }, {}},
        {QStringLiteral("g_FinderMode"), Numbers({0, 1, 2}),
         [](Program_Entry& e, const QString& v) { e.finder_mode = static_cast<Finder_Mode>(Whole(v)); }, {}},
        {QStringLiteral("g_ApproveMode"), Numbers({0, 1}),
         [](Program_Entry& e, const QString& v) { e.approve_mode = static_cast<Approve_Mode>(Whole(v)); }, {}},
        {QStringLiteral("g_LeaseConvertMode"), Numbers({0, 1}),
         [](Program_Entry& e, const QString& v) { e.lease_convert_mode = static_cast<Lease_Convert_Mode>(Whole(v)); }, {}},
        {QStringLiteral("g_FbtMode"), Numbers({1, 2}),
         [](Program_Entry& e, const QString& v) { e.fbt_mode = static_cast<Fbt_Mode>(Whole(v)); }, {}},
        {QStringLiteral("Fnd_BCRV.ViewType"), {}, {},
         [](const Program_Entry& e) { return e.view_type ? QVariant(*e.view_type) : QVariant(); }, true},
        {QStringLiteral("Bank_Reco.readOnly"), {QStringLiteral("Y"), QStringLiteral("N")},
         [](Program_Entry& e, const QString& v) { e.reco_read_only = v == QLatin1String("Y"); },
         [](const Program_Entry& e) {
             return e.reco_read_only ? QVariant(*e.reco_read_only ? QStringLiteral("Y") : QStringLiteral("N")) : QVariant();
         }},
        {QStringLiteral("Rep_Bank_Listing.Bankcash_Flg"), {QStringLiteral("B"), QStringLiteral("C")},
         [](Program_Entry& e, const QString& v) { e.book = v == QLatin1String("B") ? Book_Kind::Bank : Book_Kind::Cash; },
         &Book_Text},
        {QStringLiteral("Rep_Daily_BankBook.Book_Type"), {QStringLiteral("B"), QStringLiteral("C")},
         [](Program_Entry& e, const QString& v) { e.book = v == QLatin1String("B") ? Book_Kind::Bank : Book_Kind::Cash; },
         &Book_Text},
        {QStringLiteral("Print_BV.DOCCODE"), Numbers({10, 11}),
         [](Program_Entry& e, const QString& v) { e.doc_code = Whole(v); }, &Doc_Code},
        {QStringLiteral("Print_CV.DOCCODE"), Numbers({12, 13}),
         [](Program_Entry& e, const QString& v) { e.doc_code = Whole(v); }, &Doc_Code},
        {QStringLiteral("Rep_Bank_Bal.Viewonly"), {QStringLiteral("-1"), QStringLiteral("0")},
         [](Program_Entry& e, const QString& v) { e.bank_bal = View_Mode_Of(v); },
         [](const Program_Entry& e) { return e.bank_bal ? QVariant(static_cast<int>(*e.bank_bal)) : QVariant(); }},
        {QStringLiteral("Fnd_Assets.Call_Form"), Numbers({0, 1, 2}),
         [](Program_Entry& e, const QString& v) { e.asset_call = Whole(v); },
         [](const Program_Entry& e) { return e.asset_call ? QVariant(*e.asset_call) : QVariant(); }},
        {QStringLiteral("OPB_Bankbal.cmd_Save.Enabled"), {QStringLiteral("0")},
         [](Program_Entry& e, const QString&) { e.save_disabled = true; }, {}},
    };
    return known;
}

const Known_Setting* Known_Setting_Of(const QString& key) {
    for (const Known_Setting& k : Known_Settings())
        if (k.key == key) return &k;
    return nullptr;
}

// The form a setting belongs to: "Fnd_BCRV" of "Fnd_BCRV.ViewType"; none for
// a global or an action.
QString Form_Of_Key(const QString& key) { return key.contains(QLatin1Char('.')) ? key.section(QLatin1Char('.'), 0, 0) : QString(); }

// Whether the form is the finder of the kinds of document with a view type.
bool Opens_View_Kinds(const QString& form) {
    for (const Document_Kind_Row& k : Document_Kinds())
        if (k.viewType >= 0 && form == QLatin1String(k.finder)) return true;
    return false;
}

} // namespace

Program_Entry Read_Program_Entry(const QStringList& row) {
    Program_Entry e;
    e.name = row.value(0);
    e.form = row.value(1);
    bool whole = false;
    e.subsystem = row.value(2).toInt(&whole);
    e.settings = row.value(3);
    const auto fault = [&e](const QString& why) {
        if (e.fault.isEmpty()) e.fault = e.name + QStringLiteral(": ") + why;
    };
    if (!whole) fault(QStringLiteral("area \"%1\" is no number").arg(row.value(2)));
    if (row.size() > 4) fault(QStringLiteral("more than four columns"));
    QStringList keys;
    for (const QString& item : e.settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        e.items << item;
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? item : item.left(eq);
        const QString value = eq < 0 ? QString() : item.mid(eq + 1);
        const Known_Setting* known = Known_Setting_Of(key);
        if (!known) {
            fault(QStringLiteral("unknown setting \"%1\"").arg(item));
            continue;
        }
        if (keys.contains(key)) {
            fault(QStringLiteral("\"%1\" set twice").arg(key));
            continue;
        }
        keys << key;
        if (known->ofKind) {
            fault(QStringLiteral("\"%1\" is set by the program's kind of document, not by the table").arg(key));
            continue;
        }
        if (eq < 0 || !known->values.contains(value)) {
            fault(QStringLiteral("unknown value of %1: \"%2\"").arg(key, value));
            continue;
        }
        if (const QString form = Form_Of_Key(key); !form.isEmpty() && form != e.form) {
            fault(QStringLiteral("\"%1\" is no setting of %2").arg(key, e.form.isEmpty() ? QStringLiteral("an action") : e.form));
            continue;
        }
        known->read(e, value);
    }
    // A kind's program opens the kind's finder on the kind's view type; the
    // finder of those kinds opens for no other program.
    if (const Document_Kind_Row* k = View_Kind_Of_Program(e.name)) {
        if (e.form != QLatin1String(k->finder)) {
            fault(QStringLiteral("the program of the kind %1 opens %2").arg(QLatin1String(k->name), QLatin1String(k->finder)));
        } else {
            e.view_type = k->viewType;
            e.items << View_Type_Setting(k->viewType);
            e.settings = e.items.join(QLatin1Char(';'));
        }
    } else if (Opens_View_Kinds(e.form)) {
        fault(QStringLiteral("%1 opens for a kind of document's program only").arg(e.form));
    }
    if (e.kind == Program_Kind::Form && e.form.isEmpty()) fault(QStringLiteral("opens no form and is no action"));
    if (e.kind != Program_Kind::Form && (!e.form.isEmpty() || e.items.size() > 1))
        fault(QStringLiteral("an action opens no form and sets nothing"));
    if (!e.Readable()) {
        // An entry not read whole keeps none of what was read: it opens
        // nothing and grants nothing (Readable() false), and no mode of it
        // is left to be taken for one it does not set.
        Program_Entry none;
        none.name = e.name;
        none.form = e.form;
        none.subsystem = e.subsystem;
        none.kind = e.kind;
        none.settings = e.settings;
        none.items = e.items;
        none.fault = e.fault;
        return none;
    }
    return e;
}

bool Program_Entry::Is_View() const {
    return view_only == View_Mode::View || fbt_mode == Fbt_Mode::View || reco_read_only == true ||
           bank_bal == View_Mode::View || save_disabled;
}

std::vector<Form_Member> Form_Members(const Program_Entry& e) {
    std::vector<Form_Member> members;
    for (const Known_Setting& k : Known_Settings()) {
        if (!k.member || Form_Of_Key(k.key) != e.form) continue;
        if (const QVariant v = k.member(e); v.isValid()) members.push_back({k.key.section(QLatin1Char('.'), 1).toLatin1(), v});
    }
    return members;
}

std::vector<Program_Entry> Read_Program_Table(const QList<QStringList>& rows) {
    std::vector<Program_Entry> t;
    QStringList faults;
    for (const QStringList& r : rows) {
        t.push_back(Read_Program_Entry(r));
        if (!t.back().Readable()) faults << t.back().fault;
    }
    if (!faults.isEmpty()) {
        // In the test build a fault of the table is the program's, loud.
        if (orv::db::Unnamed_Action_Is_Fault())
            throw std::logic_error(
                ("the program table holds settings it cannot read: " + faults.join(QStringLiteral("; "))).toStdString());
        for (const QString& f : faults) qWarning("program table: %s", qPrintable(f));
    }
    return t;
}

const std::vector<Program_Entry>& Program_Table() {
    static const std::vector<Program_Entry> table = Read_Program_Table(ReadTsv(QStringLiteral(":/orvelle/programs.tsv")));
    return table;
}

namespace {
std::map<QString, std::unique_ptr<Program_Entry>>& Overrides() {
    static std::map<QString, std::unique_ptr<Program_Entry>> overrides;
    return overrides;
}
} // namespace

const Program_Entry* Program_Entry_Of(const QString& program) {
    static const QHash<QString, const Program_Entry*> byName = [] {
        QHash<QString, const Program_Entry*> h;
        for (const Program_Entry& e : Program_Table()) h.insert(e.name, &e);
        return h;
    }();
    if (const auto& o = Overrides(); !o.empty())
        if (const auto it = o.find(program); it != o.end()) return it->second.get();
    return byName.value(program, nullptr);
}

void Override_Program_Entry(const QStringList& row) {
    if (!orv::db::Unnamed_Action_Is_Fault()) throw std::logic_error("the program table is overridden only in the test build");
    auto entry = std::make_unique<Program_Entry>(Read_Program_Entry(row));
    const QString name = entry->name;
    Overrides()[name] = std::move(entry);
}

void Clear_Program_Entry_Overrides() { Overrides().clear(); }

bool Is_View_Program(const Program_Entry& entry) { return entry.Is_View(); }

bool Program_Grants_Writes(const QString& program) {
    const Program_Entry* e = Program_Entry_Of(program);
    return !e || e->Grants_Writes();
}

QString Program_Area_Name(int subsystem) {
    static const QHash<int, QString> names = [] {
        QHash<int, QString> h;
        for (const auto& r : ReadTsv(QStringLiteral(":/orvelle/subsystems.tsv"))) h.insert(r.value(0).toInt(), r.value(1));
        return h;
    }();
    return names.value(subsystem);
}
