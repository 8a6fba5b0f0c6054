/*
 * Builds the error; the base copies the description before the member moves it away.
 */
#include "platform/db/DbError.h"

namespace orv::db {

DbError::DbError(long number, QString description, QString source)
    : std::runtime_error(description.toStdString()),
      Number(number), Description(std::move(description)), Source(std::move(source)) {}

} // namespace orv::db
