// GST masters.
#include "schema/Schema.h"

namespace orv::schema {

void AddGstMigrations(std::vector<Migration>& out) {
    out.push_back({18001, "GST states", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_GST_STATE_MST ("
            " GS_STATE_CODE VARCHAR(2) PRIMARY KEY,"
            " GS_STATE_NAME VARCHAR(60))"));
    }});
    // No program writes the states: they come with the database, under the
    // codes that GST registrations carry in their first two digits.
    out.push_back({18002, "the GST state codes", [](orv::db::Connection& c) {
        static const char* const states[][2] = {
            {"01", "Jammu and Kashmir"}, {"02", "Himachal Pradesh"}, {"03", "Punjab"},
            {"04", "Chandigarh"}, {"05", "Uttarakhand"}, {"06", "Haryana"}, {"07", "Delhi"},
            {"08", "Rajasthan"}, {"09", "Uttar Pradesh"}, {"10", "Bihar"}, {"11", "Sikkim"},
            {"12", "Arunachal Pradesh"}, {"13", "Nagaland"}, {"14", "Manipur"}, {"15", "Mizoram"},
            {"16", "Tripura"}, {"17", "Meghalaya"}, {"18", "Assam"}, {"19", "West Bengal"},
            {"20", "Jharkhand"}, {"21", "Odisha"}, {"22", "Chhattisgarh"}, {"23", "Madhya Pradesh"},
            {"24", "Gujarat"}, {"25", "Daman and Diu"}, {"26", "Dadra and Nagar Haveli and Daman and Diu"},
            {"27", "Maharashtra"}, {"28", "Andhra Pradesh (Old)"}, {"29", "Karnataka"},
            {"30", "Goa"}, {"31", "Lakshadweep"}, {"32", "Kerala"}, {"33", "Tamil Nadu"},
            {"34", "Puducherry"}, {"35", "Andaman and Nicobar Islands"}, {"36", "Telangana"},
            {"37", "Andhra Pradesh"}, {"38", "Ladakh"}, {"97", "Other Territory"},
        };
        for (const auto& s : states)
            c.Execute(QStringLiteral("INSERT INTO ZB_GST_STATE_MST (GS_STATE_CODE, GS_STATE_NAME) VALUES (?, ?)"),
                      {QString::fromLatin1(s[0]), QString::fromLatin1(s[1])});
    }});
}

} // namespace orv::schema
