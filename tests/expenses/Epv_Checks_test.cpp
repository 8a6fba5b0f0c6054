// The expense purchase voucher's checks before saving, in their order.
#include "expenses/core/Epv_Checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv::expenses {
namespace {

namespace lc = orv::entry::col;

Epv_Form_Values Good() {
    Epv_Form_Values v;
    v.supplyTypeChosen = true;
    v.netDrCr = QStringLiteral("C");
    v.docDate = QDate(2024, 5, 31);
    v.periodStart = QDate(2024, 5, 1);
    v.periodEnd = QDate(2024, 5, 31);
    v.inwardNo = QStringLiteral("1");
    v.company = QStringLiteral("1");
    v.trxType = QStringLiteral("EPV");
    v.partyName = QStringLiteral("Acme");
    v.payTo = QStringLiteral("Acme");
    v.glCode = QStringLiteral("2100");
    v.partyTypeText = QStringLiteral("Supplier");
    v.lines = {orv::vouchers::Make_Line({{lc::GLCode, "5000"}, {lc::AccType, "E"}, {lc::Team, "AI"},
                                         {lc::Location, "MUM"}, {lc::Amount, "1000"}, {lc::DrCr, "D"}}),
               orv::vouchers::Make_Line({{lc::GLCode, "4000"}, {lc::AccType, "I"}, {lc::Amount, "100"}, {lc::DrCr, "C"}})};
    return v;
}

TEST(Epv_Checks, FirstFailureDecides) {
    struct Case {
        const char* what;
        std::function<void(Epv_Form_Values&)> change;
        const char* message;  // empty: passes
        const char* focus = "";
    };
    const Case cases[] = {
        {"a good voucher", [](Epv_Form_Values&) {}, ""},
        {"no supply type, nothing else either",
         [](Epv_Form_Values& v) { v = Epv_Form_Values(); }, "Select supply type"},
        {"a debit net", [](Epv_Form_Values& v) { v.netDrCr = "D"; }, "Net Amount can not be debit"},
        // The net is the lines' own, whatever the box shows; a net of nothing
        // is refused before the TDS question.
        {"lines netting to nothing, a TDS party",
         [](Epv_Form_Values& v) { v.lines[1].amount = v.lines[0].amount; v.tdsFlag = "Y"; },
         "Net Amount can not be debit"},
        {"lines crediting more than they debit",
         [](Epv_Form_Values& v) { v.lines[1].amount = v.lines[0].amount + 1; }, "Net Amount can not be debit"},
        {"an empty side passes to the lines", [](Epv_Form_Values& v) { v.netDrCr.clear(); v.lines.clear(); },
         "Nothing to save"},
        {"the period's first day", [](Epv_Form_Values& v) { v.docDate = QDate(2024, 5, 1); }, ""},
        {"a day after the period", [](Epv_Form_Values& v) { v.docDate = QDate(2024, 6, 1); },
         "Document date not valid for selected Period."},
        {"no inward bill", [](Epv_Form_Values& v) { v.inwardNo.clear(); }, "Select inward"},
        {"a loaded voucher skips date and bill",
         [](Epv_Form_Values& v) { v.loaded = true; v.inwardNo.clear(); v.docDate = QDate(2023, 1, 1); }, ""},
        {"no company", [](Epv_Form_Values& v) { v.company.clear(); v.trxType.clear(); }, "Select Company", "cmdCompany"},
        {"no type", [](Epv_Form_Values& v) { v.trxType.clear(); }, "Select Transaction Type", "cmdTrxType"},
        {"no party", [](Epv_Form_Values& v) { v.partyName.clear(); }, "Select Supplier", "cmd_party"},
        {"no pay-to", [](Epv_Form_Values& v) { v.payTo.clear(); }, "Select PayTo"},
        {"no GL code", [](Epv_Form_Values& v) { v.glCode.clear(); }, "Select GL Code", "Cmd_GLCode"},
        {"an expense line without team", [](Epv_Form_Values& v) { v.lines[0].team.clear(); },
         "Select / Enter Team", "VSFTran"},
        {"an asset line of an income GL without location",
         [](Epv_Form_Values& v) { v.lines[1].asset.description = "Laptop"; v.lines[1].team = "AI"; },
         "Select / Enter Location", "VSFTran"},
        {"lines below an empty GL code are not looked at",
         [](Epv_Form_Values& v) {
             v.lines.insert(v.lines.begin() + 1, orv::vouchers::Make_Line({}));
             v.lines[2].gl.accType = "E";
         },
         ""},
        {"service tax missing for a marked supplier", [](Epv_Form_Values& v) { v.serviceTaxFlag = "Y"; },
         "Service tax is compulsory for this supplier"},
    };
    for (const Case& c : cases) {
        Epv_Form_Values v = Good();
        c.change(v);
        const Epv_Check r = Check_Epv_Form(v);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(r.kind == Epv_Check::Pass, *c.message == 0) << c.what;
        EXPECT_EQ(r.focus, QString::fromLatin1(c.focus)) << c.what;
    }
}

TEST(Epv_Checks, TdsQuestionThenServiceTax) {
    Epv_Form_Values v = Good();
    v.tdsFlag = QStringLiteral("Y");
    v.serviceTaxFlag = QStringLiteral("Y");
    Epv_Check r = Check_Epv_Form(v);
    ASSERT_EQ(r.kind, Epv_Check::Ask_Tds);
    EXPECT_EQ(r.message, "TDS deduction is compulsory for this Supplier Do you want to proceed ? ");
    // Yes to the question still meets the service-tax rule.
    EXPECT_EQ(Check_Epv_After_Tds(v).message, "Service tax is compulsory for this supplier");

    // A TDS line: no question; the service-tax rule alone refuses.
    v.lines[1].taxType = QStringLiteral("D");
    r = Check_Epv_Form(v);
    EXPECT_EQ(r.kind, Epv_Check::Refuse);
    EXPECT_EQ(r.message, "Service tax is compulsory for this supplier");
    // A TDS line below an empty GL code does not count.
    v.lines.insert(v.lines.begin() + 1, orv::vouchers::Make_Line({}));
    EXPECT_EQ(Check_Epv_Form(v).kind, Epv_Check::Ask_Tds);
}

} // namespace
} // namespace orv::expenses
