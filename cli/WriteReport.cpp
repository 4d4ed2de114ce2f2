/*
 * Turns a failed write into message text, adding a Russian note when the file is busy.
 */
#include "cli/WriteReport.h"

namespace quillet::cli
{

std::string describe(const WriteResult& result)
{
    if (result.failure == WriteFailure::Busy)
        return result.reason + " (файл занят другой программой)";
    return result.reason;
}

} // namespace quillet::cli
