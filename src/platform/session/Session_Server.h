#pragma once
#include "platform/db/Connection.h"
#include "platform/session/Settings.h"

#include <memory>

namespace orv::session {

// The session component: reads the settings file, opens the one database
// connection of the process and hands it out.
class Session_Server {
public:
    Session_Server() = default;
    ~Session_Server();

    // Reads the settings file; what it says wrong is told by Open_Connection.
    void Set_Settings_File(const QString& path);
    QString Settings_File() const { return settingsPath_; }
    const Settings& Current_Settings() const { return settings_; }
    // Why the settings file cannot be used (Settings::Read); empty when it can.
    QString Settings_Error() const { return settingsError_; }

    // Opens the connection the settings file names; throws orv::db::DbError,
    // with the settings file's fault when it has one: then nothing is opened.
    void Open_Connection();
    // Opens a connection with explicit options (tests and tools).
    void Open_Connection(const orv::db::ConnectionOptions& options);
    orv::db::Connection& Get_Connection();
    bool Is_Open() const { return conn_ != nullptr; }
    void Close_Connection();

private:
    QString settingsPath_;
    Settings settings_ = Settings::Defaults();
    QString settingsError_;
    std::unique_ptr<orv::db::Connection> conn_;
};

} // namespace orv::session
