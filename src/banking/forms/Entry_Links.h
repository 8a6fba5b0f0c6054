#pragma once
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

// The entry forms of other areas that the voucher finder and viewer open,
// reached by class name through the form registry: a form the program does
// not have (yet) is passed over quietly.
//
// `settings` are applied before the form is shown: "Member=value" sets a
// public member (a Qt property), "Control.Visible=0|1" and
// "Control.Enabled=0|1" a control of the loaded form. Then, when `method`
// is given, it is called with the transaction id (and the document code
// when one is given), else the form is shown empty for a new document.
// Returns false when the form is not there.
bool Open_Entry_Form(const char* form, std::initializer_list<std::pair<const char*, const char*>> settings,
                     const char* method = nullptr, qint64 trxId = 0, const QString& docCode = QString());
