#pragma once
#include <QString>
#include <QStringList>

// Opening the document of a posted ledger line in the form that enters
// documents of its kind (a journal, a bill, a transfer, ...) or, for bank and
// cash vouchers and receipts, in the read-only voucher viewer.
//
// A document form is opened on a document through the method it offers as
//     Q_INVOKABLE void Open_Document(qint64 trxId, bool viewOnly);
// (see docs/FORM_RECIPES.md, "Opening a document from a report"). A form that
// is not registered yet, or that does not offer the method, opens nothing.
struct Ledger_Line_Document {
    int docCode = 0;      // TRX_DOCCODE of the line's transaction type
    qint64 trxId = 0;        // TM_TRXID
    QString partyType;    // TM_PARTYTYPE: empty for a line without a party
    QString jvTrx;        // TM_JVTRX: the kind of a generated journal
};

// The form class that shows documents of the code, and for the viewer its
// view type; an empty form for a code that no form opens (openings, equity
// and profit-and-loss journals, ...). An income accrual (25) opens on the GST
// accrual form when its first line names a home state, else on the
// service-tax accrual form.
struct Document_Target {
    QString form;
    int viewType = -1;    // the voucher viewer's kind; -1 for an entry form
    QString finder;       // the finder through which the menu opens the form
};
Document_Target Target_Of(const Ledger_Line_Document& doc);

// Whether the logged-in user holds the program of a form: an administrator
// does, a user when a menu item granted to the user opens one of the forms
// (the entry form or its finder) other than view-only.
bool User_Holds_Form(const QStringList& formClasses);

// Opens the document: view-only unless the user holds a program of its kind
// (Document_Rights_Of its finder), the form then offering only the actions
// those programs grant;
// salary journals only for users who may see salary GL codes. Returns false
// when nothing was opened (no form for the code, the form not there yet, a
// salary journal withheld).
bool Open_Ledger_Document(const Ledger_Line_Document& doc);
