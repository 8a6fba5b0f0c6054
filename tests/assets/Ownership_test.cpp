// Own and leased assets as the registers choose and label them: the label and
// the filter must agree for every flag and conversion date.
#include "assets/core/Ownership.h"

#include "ledger/Ledger_Fixture.h"

namespace orv::assets {
namespace {

class OwnershipTest : public orv::test::LedgerTest {};

TEST_F(OwnershipTest, LabelAndFiltersAgreeAsOnADate) {
    const QDate asOn(2025, 3, 31);
    struct Case {
        const char* flag;
        QDate conversion;
        const char* label;
        bool own, lease;
    } cases[] = {
        {"", {}, "Own", true, false},                     // written without a flag: owned
        {"O", {}, "Own", true, false},
        {"L", {}, "Lease", false, true},
        {"O", QDate(2024, 6, 1), "Convt", true, false},   // converted before the date
        {"O", asOn, "Lease", true, true},                 // on the date: both lists, labelled leased
        {"O", QDate(2025, 6, 1), "Lease", false, true},   // converted after the date
    };
    auto& c = conn();
    int id = 0;
    for (const Case& k : cases) {
        ++id;
        SCOPED_TRACE(id);
        EXPECT_EQ(Ownership_At(QString::fromLatin1(k.flag), k.conversion, asOn), QString::fromLatin1(k.label));
        c.Execute(QStringLiteral("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_COMPANY, AH_OWNERSHIP_FLG, "
                                 "AH_LEASE_CONVERSION_DATE) VALUES (?, 1, ?, ?)"),
                  {id, QString::fromLatin1(k.flag), k.conversion.isValid() ? QVariant(k.conversion) : QVariant()});
        for (const auto& [choice, expected] : {std::pair{Ownership::Own, k.own}, std::pair{Ownership::Lease, k.lease},
                                               std::pair{Ownership::All, true}}) {
            const orv::db::Sql_Filter f = Ownership_Filter(choice, asOn, QStringLiteral("a."));
            QVariantList values{id};
            values << f.Values();
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER a WHERE a.AH_ID = ?") + f.Sql(),
                             values).toInt(),
                      expected ? 1 : 0)
                << static_cast<int>(choice);
        }
    }
}

}  // namespace
}  // namespace orv::assets
