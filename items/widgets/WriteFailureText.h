#pragma once
// What the editor says, in Russian, when a write into a game file failed.

#include "core/WriteResult.h"

#include <QString>

namespace quillet
{

// The reason of the failure; the system's errors in the words of Qt's own
// translation where it has them.
QString writeFailureText(const WriteResult& result);

} // namespace quillet
