#pragma once
#include <QString>

// The names forms show beside a code: each reads one column of one master
// row by its key, the key bound as a value. A code that matches no row gives
// the empty text (Get_Bank_Name gives "No Bank"); no name is cached, so a name
// always reflects the master at the moment of the call. Database errors reach
// the caller as orv::db::DbError.
//
// Where a member skips the read for an empty or 0 code it says so; "empty"
// means the empty text exactly: a code of blanks is read like any other.

// SM_DESC of a lookup code; empty code: no read.
QString Get_Sundry_Desc(int recType, const QString& code);
// CP_NAME of a company; 0: no read.
QString Get_Company_Name(int companyId);
QString Get_GL_Desc(const QString& glCode);
// The bank's name and branch joined with nothing between them, for a bank or
// cash account code; "No Bank" when the account or its bank is missing.
QString Get_Bank_Name(int bankCode);
// EM_SHORTNAME of an equity; 0: no read.
QString Get_Equity_Name(int equityId);
// EP_DESC of an expense type; empty code: no read.
QString Get_ExpType_Desc(const QString& expCode);
// CT_NAME of a telephone charge type; 0: no read.
QString Get_Charge_Type_Name(int chargeType);
// RP_NAME of a related party; empty code: no read.
QString Get_Related_Party_Name(const QString& code);
QString Get_State_Name(const QString& stateCode);
// The GL code's account type letter ("A", "L", "E", "I"), or a null text
// when the GL code is unknown or has none.
QString Get_GL_Acc_Type(const QString& glCode);
// The party type that lines on the GL code carry ("N": no party).
QString Get_GL_Party_Appl(const QString& glCode);
// SC_SHORTNAME of a security (issuer); 0: no read.
QString Get_Security_Name(int securityId);
// Names of the party masters; empty code (0 for other parties): no read.
QString Get_Employee_Name(const QString& empCode);
QString Get_Depositor_Name(const QString& code);
QString Get_Other_Party_Name(int partyCode);
QString Get_Client_Name(const QString& clientNo);
QString Get_Supplier_Name(const QString& supplierCode);
// SM_REF (the business segment) of a team, the code matched as passed or in
// capitals.
QString Get_Team_Ref(const QString& teamCode);
QString Get_SubLoc1_Desc(const QString& code);
QString Get_SubLoc2_Desc(const QString& code);

// The name of a party of any kind, by its party type letter (capitals only):
// "E", "S", "D", "C" take the code as text; "O" and "I" take the number the
// code begins with (0 when it begins with none), and a number beyond the
// 32-bit range fails with an overflow DbError. Any other type, and an empty
// type with an empty code, give the empty text without a read.
QString Get_Party_Name(const QString& partyType, const QString& partyCode);

// The GST states as a grid combo list: "#;" (a blank entry that clears the
// cell), then "|#" code ";" name for each state in code order.
QString Get_State_Combo_List();

// The query text of the employee pick list (the list-of-values picker takes
// text only): active employees with their company, columns Code, Employee,
// Company, Companyid, EM_LOCATION_CODE, EM_TEAM, by employee code; only the
// given company's unless it is 0. Nothing is read.
QString Get_Employee_List_Sql(int companyId);
