/*
 * Builds a failed result from a system error number, its reason reading "action: system message".
 */
#include "core/WriteResult.h"

#include <system_error>

namespace quillet
{

WriteResult WriteResult::systemFailure(int error, std::string_view action)
{
    std::string reason(action);
    reason += ": ";
    reason += std::system_category().message(error);
    return failed(WriteFailure::System, std::move(reason), error);
}

} // namespace quillet
