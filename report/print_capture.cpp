/*
 * Keeps the capture's state and the last spool request as two chain block variables, so the object
 * holds no copy of either. spool_request writes the request as a fixed layout of bytes, and ticket
 * turns it back into the queue, copies, form and banner of a job. Both use the same offsets, so a
 * change to the layout affects both.
 */
#include "report/print_capture.h"

#include <algorithm>

#include "platform/error.h"
#include "runtime/decimal.h"

namespace kavlo {
namespace {

constexpr std::string_view kStateVariable = "CAPTURE.ON";
constexpr std::string_view kRequestVariable = "CAPTURE.REQUEST";

// The request is 23 bytes: its length and subfunction, then these, counted from 0.
constexpr std::string_view kRequestHead{"\x15\x00\x02", 3};
constexpr std::size_t kFlagsAt = 3;
constexpr std::size_t kTabSizeAt = 4;
constexpr std::size_t kPrinterAt = 5;
constexpr std::size_t kCopiesAt = 6;
constexpr std::size_t kFormAt = 7;
constexpr std::size_t kBannerAt = 9;
constexpr std::size_t kRequestSize = 23;

constexpr int kPlainFlags = 0x68;
// ticket looks at this bit alone and takes the banner from kBannerText, not from the text in the
// request.
constexpr int kBannerFlag = 0x80;
constexpr char kTabSize = 8;
constexpr std::string_view kBannerText = "KAVLO";

// A value above 127 may turn negative as a char but keeps its bits; ticket reads it through
// unsigned char, so 200 comes back as 200.
char byte_value(const std::string& text) {
  const int value = whole_value_of(text);
  if (value < 0 || value > 255) throw Failure(Error::kIllegalValue, "", "Copies and form must be from 0 to 255.");
  return static_cast<char>(value);
}

}  // namespace

void PrintCapture::lpt_capture(Switch action) { chain_.set_other(kStateVariable, action == Switch::kStart ? "1" : ""); }

bool PrintCapture::is_on() const { return chain_.other(kStateVariable) == "1"; }

// The three numbers are checked before anything is stored, so a failure leaves the last request as
// it was.
void PrintCapture::spool_request(const PrintOptions& options) {
  std::string request(kRequestHead);
  request.resize(kRequestSize, '\0');
  request[kFlagsAt] = static_cast<char>(options.banner ? kPlainFlags | kBannerFlag : kPlainFlags);
  request[kTabSizeAt] = kTabSize;
  request[kPrinterAt] = byte_value(options.destination);
  request[kCopiesAt] = byte_value(options.copies);
  request[kFormAt] = byte_value(options.form);
  if (options.banner) request.replace(kBannerAt, kBannerText.size(), kBannerText);
  chain_.set_other(kRequestVariable, request);
}

JobTicket PrintCapture::ticket(const std::vector<std::string>& queues) const {
  std::string request = chain_.other(kRequestVariable);
  // Makes every offset readable when the stored request is shorter. With no bytes stored, the
  // zeros mean printer 0, form 0, no banner and, through the minimum below, one copy.
  request.resize(kRequestSize, '\0');
  const auto value_at = [&request](std::size_t at) -> int { return static_cast<unsigned char>(request[at]); };
  const int printer = value_at(kPrinterAt);
  // A job for a printer that has no queue would come out at another printer, where nobody looks for it.
  if (!queues.empty() && printer >= std::ssize(queues)) {
    throw Failure(Error::kIllegalValue, "KAVLO_QUEUES",
                  "Network printer " + std::to_string(printer) + " has no queue: KAVLO_QUEUES names printers 0 to " +
                      std::to_string(queues.size() - 1) + " only.");
  }
  return {
      .queue = queues.empty() ? "" : queues[printer],
      .copies = std::max(value_at(kCopiesAt), 1),
      .form = value_at(kFormAt),
      .banner = std::string((value_at(kFlagsAt) & kBannerFlag) != 0 ? kBannerText : ""),
  };
}

}  // namespace kavlo
