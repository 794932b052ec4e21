/*
 * Converts the suite's settings between a struct and one text in which each setting has a fixed
 * place. unpack and pack go through the same position constants and the same colour table, so a
 * change to one of them alters the layout for reading and writing alike. The two request functions
 * work on their own two bytes of the packed text, without unpacking the rest.
 */
#include "shell/shared_settings.h"

#include "platform/error.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

// Positions count from 1: the date order at 106 is the character with index 105.
struct Span {
  std::size_t position;
  std::size_t width = 1;
};

constexpr Span kNetMode{1};
constexpr Span kOperCode{2, 3};
constexpr Span kFrameBorder{66};
constexpr Span kDateOrder{106};
constexpr Span kCompanyName{130, 30};
constexpr Span kSpecialKeys{174, 4};
constexpr Span kExpertMode{180};
constexpr Span kHeadingCode{298, 2};
constexpr Span kOptionsRequest{300, 2};

// Each pair is a foreground and then a background.
constexpr std::pair<std::size_t, Colors SharedSettings::*> kColorPairs[] = {
    {62, &SharedSettings::frame}, {64, &SharedSettings::extra},   {67, &SharedSettings::normal},
    {69, &SharedSettings::input}, {71, &SharedSettings::message}, {73, &SharedSettings::title},
};

std::string text_at(std::string_view text, Span span) { return std::string(slice(text, span.position, span.width)); }

// Without the unsigned cast, codes above 127 would come out negative where char is signed. The
// length is not checked here, so the caller must know that the text reaches the position.
int code_at(std::string_view text, Span span) { return static_cast<unsigned char>(text[span.position - 1]); }

void put_text(std::string& text, Span span, std::string_view value) {
  // A short text grows with blanks and a long one is never cut, so the fields can be written in
  // any order.
  text.resize(std::max(text.size(), span.position - 1 + span.width), ' ');
  text.replace(span.position - 1, span.width, left_aligned(value, span.width));
}

void put_code(std::string& text, Span span, int code) { put_text(text, span, std::string(1, static_cast<char>(code))); }

}  // namespace

SharedSettings SharedSettings::unpack(std::string_view text) {
  // Position 106 is the furthest that code_at reads below, as the last colour pair ends at 74, so
  // this one check covers all of those reads.
  if (text.size() < kDateOrder.position) throw Failure(Error::kIllegalValue, "", "The shared settings are too short.");
  SharedSettings settings{
      .net_mode = code_at(text, kNetMode),
      .oper_code = text_at(text, kOperCode),
      .frame_border = code_at(text, kFrameBorder),
      .date_order = code_at(text, kDateOrder) == 0 ? DateOrder::kDayFirst : DateOrder::kMonthFirst,
      .company_name = text_at(text, kCompanyName),
      .special_keys = text_at(text, kSpecialKeys),
      .expert_mode = text_at(text, kExpertMode) == "X",
      .heading_code = text_at(text, kHeadingCode),
  };
  for (const auto& [position, pair] : kColorPairs) {
    settings.*pair = {code_at(text, {position}), code_at(text, {position + 1})};
  }
  return settings;
}

std::string SharedSettings::pack() const {
  std::string text;
  put_code(text, kNetMode, net_mode);
  put_text(text, kOperCode, oper_code);
  put_code(text, kFrameBorder, frame_border);
  put_code(text, kDateOrder, date_order == DateOrder::kDayFirst ? 0 : 1);
  put_text(text, kCompanyName, company_name);
  put_text(text, kSpecialKeys, special_keys);
  put_text(text, kExpertMode, expert_mode ? "X" : "");
  put_text(text, kHeadingCode, heading_code);
  // The blank request is the last field, at 300 and 301, and so brings every packed text to at
  // least 301 characters.
  put_text(text, kOptionsRequest, "");
  for (const auto& [position, pair] : kColorPairs) {
    put_code(text, {position}, (this->*pair).foreground);
    put_code(text, {position + 1}, (this->*pair).background);
  }
  return text;
}

std::string_view options_request(std::string_view shared_settings) {
  return slice(shared_settings, kOptionsRequest.position, kOptionsRequest.width);
}

void set_options_request(std::string& shared_settings, std::string_view request) {
  put_text(shared_settings, kOptionsRequest, request);
}

}  // namespace kavlo
