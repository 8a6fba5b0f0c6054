/*
 * Joins each saved document's kind to the reversal registered for it, and refuses a document that
 * has no kind or whose kind has no reversal. The makers sit in one array filled by static
 * initialisers. Document_Kind_Of reads the kind from the document's rows, looks its maker up
 * through Kind_Reversal and calls it; Reversal_Refusal_Of builds on that to tell whether a
 * reversal may start. The start-up check walks the table of kinds through the same lookup, so it
 * sees overrides too.
 */
#include "banking/core/Document_Kinds.h"

#include "app/kit/Document_Rights.h"
#include "platform/db/Acting_For.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message_Box.h"  // the icons a refusal carries
#include "schema/Program_Table.h"

#include <array>
#include <map>
#include <stdexcept>

namespace {

// The array has one slot for each value up to Rcm_Invoice and is indexed without a bounds check,
// so a kind numbered above it must take its place here.
constexpr std::size_t kKindCount = static_cast<std::size_t>(Doc_Kind::Rcm_Invoice) + 1;

// Each kind's reversal, as its domain registered it from a static
// initialiser; read after start-up.
std::array<Reversal_Kind_Maker, kKindCount>& Reversals() {
    // Built on the first call, so initialisers in other source files can register in any order.
    // Its slots start as nullptr, which stands for no reversal registered.
    static std::array<Reversal_Kind_Maker, kKindCount> made{};
    return made;
}

std::map<Doc_Kind, Reversal_Kind_Maker>& Overrides() {
    static std::map<Doc_Kind, Reversal_Kind_Maker> overrides;
    return overrides;
}

// The bank and cash kinds of no domain's own: the plain reversal, whose
// texts and checks Reversal_Kind holds as it is made.
Reversal_Kind Plain_Bank_Reversal_Kind() { return Reversal_Kind(); }
const bool kPlainKinds = [] {
    for (const Doc_Kind k : {Doc_Kind::Bank_Voucher, Doc_Kind::Misc_Bank_Voucher, Doc_Kind::Bank_Receipt,
                             Doc_Kind::Misc_Bank_Receipt, Doc_Kind::Misc_Cash_Voucher, Doc_Kind::Misc_Cash_Receipt,
                             Doc_Kind::Cash_Voucher, Doc_Kind::Cash_Receipt})
        Register_Kind_Reversal(k, Plain_Bank_Reversal_Kind);
    return true;
}();

} // namespace

bool Register_Kind_Reversal(Doc_Kind kind, Reversal_Kind_Maker make) {
    Reversals()[static_cast<std::size_t>(kind)] = make;
    return true;
}

// An override wins even when it is nullptr: the kind then reads as unregistered although its slot
// in the array is filled.
Reversal_Kind_Maker Kind_Reversal(Doc_Kind kind) {
    if (const auto& o = Overrides(); !o.empty())
        if (const auto it = o.find(kind); it != o.end()) return it->second;
    return Reversals()[static_cast<std::size_t>(kind)];
}

void Override_Kind_Reversal(Doc_Kind kind, Reversal_Kind_Maker make) {
    if (!orv::db::Unnamed_Action_Is_Fault()) throw std::logic_error("a kind's reversal is overridden only in the test build");
    Overrides()[kind] = make;
}

void Clear_Kind_Reversal_Overrides() { Overrides().clear(); }

Document_Kind Document_Kind_Of(orv::db::Connection& c, qint64 trxId) {
    const Document_Kind_Reading read = Read_Document_Kind(c, trxId);
    Document_Kind k;
    k.found = read.found;
    k.docCode = read.docCode;
    k.refusal = read.refusal;
    if (!read.kind) return k;
    // A kind left without its reversal (the start-up refuses such a table)
    // is refused too, never reversed as another.
    const Reversal_Kind_Maker make = Kind_Reversal(read.kind->kind);
    if (!make) {
        k.refusal = No_Kind_Refusal();
        return k;
    }
    // Set only once a maker is found, so a kind without its reversal leaves the row null with a
    // refusal text, just as a document of no kind does.
    k.row = read.kind;
    k.finder = QLatin1String(read.kind->finder);
    k.setting = Kind_Setting(*read.kind);
    k.reversal = make();
    return k;
}

std::optional<orv::db::Refusal> Reversal_Refusal_Of(orv::db::Connection& c, qint64 trxId) {
    const Document_Kind kind = Document_Kind_Of(c, trxId);
    // A document without rows is not refused here; it goes on to the check of a default
    // Reversal_Kind.
    if (kind.found && !kind.row) return orv::db::Refusal(kind.refusal, orv::ui::vbInformation);
    if (!kind.reversal.check) return std::nullopt;
    std::optional<orv::db::Refusal> refused = kind.reversal.check(c, trxId);
    if (refused) refused->style = orv::ui::vbInformation;
    return refused;
}

QStringList Document_Kind_Faults() {
    QStringList faults;
    for (const Document_Kind_Row& k : Document_Kinds()) {
        const QString name = QLatin1String(k.name);
        if (!Kind_Reversal(k.kind)) faults << name + QStringLiteral(": no reversal is registered for it");
        const QString program = QLatin1String(k.program);
        const Program_Entry* e = Program_Entry_Of(program);
        if (!e) {
            faults << name + QStringLiteral(": the program table has no program \"%1\"").arg(program);
            // The tests below read the entry, so a missing one ends this kind's turn.
            continue;
        }
        // Only the first program fault that applies is reported; together with a missing reversal,
        // a kind gives two lines at most.
        if (!e->Readable()) faults << name + QStringLiteral(": its program's entry cannot be read (%1)").arg(e->fault);
        else if (e->form != QLatin1String(k.finder))
            faults << name + QStringLiteral(": its program \"%1\" opens %2, not %3").arg(program, e->form, QLatin1String(k.finder));
        else if (Program_Granting(e->form, Kind_Setting(k), Document_Action::Reverse) != program)
            faults << name + QStringLiteral(": its program \"%1\" does not reverse it").arg(program);
    }
    return faults;
}

void Require_Whole_Document_Kinds() {
    const QStringList faults = Document_Kind_Faults();
    if (faults.isEmpty()) return;
    const QString text = QStringLiteral("the kinds of document are not whole: ") + faults.join(QStringLiteral("; "));
    // A test can catch the exception, whereas qFatal ends the process.
    if (orv::db::Unnamed_Action_Is_Fault()) throw std::logic_error(text.toStdString());
    qFatal("%s", qPrintable(text));
}
