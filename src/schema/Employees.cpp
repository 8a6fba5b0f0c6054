// The employee and dealer master.
#include "schema/Schema.h"

namespace orv::schema {

void AddEmployeeMigrations(std::vector<Migration>& out) {
    out.push_back({8001, "employee master", [](orv::db::Connection& c) {
        // EM_PASSWORD never holds a password in clear: whoever writes it
        // stores a salted slow hash, hence the width.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EMPMST ("
            " EM_EMP_CODE VARCHAR(6) PRIMARY KEY,"
            " EM_NAME VARCHAR(100),"
            " EM_LOCATION_CODE VARCHAR(5),"
            " EM_CATEGORY VARCHAR(5),"
            " EM_ACTIVE_FLG VARCHAR(1),"
            " EM_TEAM VARCHAR(5),"
            " EM_COMPANY INTEGER,"
            " EM_DOJ DATE,"
            " EM_DOL DATE,"
            " EM_DOB DATE,"
            " EM_OT_YN VARCHAR(1),"
            " EM_GRADE VARCHAR(5),"
            " EM_RELATED_PARTY VARCHAR(6),"
            " EM_CREDIT_YN VARCHAR(1),"
            " EM_QUALIFICATION VARCHAR(50),"
            " EM_ENTERED_BY VARCHAR(10),"
            " EM_ENTERED_DATE TIMESTAMP,"
            " EM_UPDATED_BY VARCHAR(10),"
            " EM_UPDATED_DATE TIMESTAMP,"
            " EM_APPROVED_YN VARCHAR(1),"
            " EM_APPROVED_BY VARCHAR(10),"
            " EM_APPROVED_DATE TIMESTAMP,"
            " EM_ATTN_TYPE VARCHAR(1),"
            " EM_TIME_FROM VARCHAR(5),"
            " EM_TIME_TO VARCHAR(5),"
            " EM_PASSWORD VARCHAR(255),"
            " EM_PWDCHNG_DATE DATE,"
            " EM_SHOW_SALGL_YN VARCHAR(1),"
            " EM_USER_ID VARCHAR(20),"
            " EM_USERTYPE VARCHAR(1),"
            " EM_USER_SHORTNAME VARCHAR(10),"
            " EM_TRAIN_PASS VARCHAR(1),"
            " EM_TRAIN_PASS_FROM VARCHAR(40),"
            " EM_TRAIN_PASS_TO VARCHAR(40),"
            " EM_PASS_VALID_TILL DATE,"
            " EM_LOCAL_AREA_LOCALITY VARCHAR(60),"
            " OLD_CODE VARCHAR(10))"));
    }});
}

} // namespace orv::schema
