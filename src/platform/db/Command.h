#pragma once
#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace orv::db {

enum class ParamDir { In, Out, InOut };

// A positional, typed parameter of a server-routine call. Out and InOut
// parameters carry the routine's result back in Value.
struct ProcParam {
    QString Name;
    ParamDir Direction = ParamDir::In;
    QMetaType::Type Type = QMetaType::QString;
    QVariant Value;
    int Size = 0;   // the declared width of a text parameter; 0 for none
};

// A statement or a server-routine call on a connection (the shared one by
// default): the command object the forms use for inserts, updates, deletes
// and stored procedures.
class Command {
public:
    Command();
    explicit Command(Connection& connection);

    QString CommandText;
    std::vector<ProcParam> Parameters;

    Command& Append(const QString& name, ParamDir dir, QMetaType::Type type,
                    const QVariant& value = QVariant(), int size = 0);
    ProcParam& Param(int index) { return Parameters.at(index); }
    ProcParam& Param(const QString& name);

    // Runs CommandText as a statement with the given bound values.
    long Execute(const QVariantList& values);
    // Calls the server routine named by CommandText with Parameters.
    void ExecuteProc();

private:
    Connection* conn_;
};

} // namespace orv::db
