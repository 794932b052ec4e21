/*
 * Gives each request code its wording for reports, by a search through a small table.
 */
#include "runtime/handler/request_block.h"

#include <utility>

namespace kavlo {

std::string_view name_of(Request request) {
  // The views returned point at the literals, not at this local table, so they stay valid. kInit
  // has no row and gets the empty text.
  constexpr std::pair<Request, std::string_view> kNames[] = {
      {Request::kOpen, "open"},          {Request::kClose, "close"},        {Request::kAdd, "add"},
      {Request::kUpdate, "rewrite"},     {Request::kDelete, "delete"},      {Request::kRead, "read"},
      {Request::kNext, "read next"},     {Request::kPrev, "read previous"}, {Request::kStart, "read from key"},
      {Request::kFirst, "read first"},   {Request::kLast, "read last"},     {Request::kCreate, "create"},
      {Request::kGetPos, "position"},    {Request::kSetPos, "read again"},  {Request::kSearchKey, "search key"},
      {Request::kCurKey, "current key"},
  };
  for (const auto& [code, name] : kNames) {
    if (code == request) return name;
  }
  return "";
}

}  // namespace kavlo
