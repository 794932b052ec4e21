/*
 * Checks the text form of the chain block, read and written back, and the unpacking of the shared
 * settings from fixed positions.
 */
#include "shell/chain_block.h"

#include "tests/support/office.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(ChainBlockTest, CarriesEveryByteAndTheVariablesOfOtherPrograms) {
  const std::optional<ChainBlock> block = ChainBlock::parse(
      "CHAIN.PARAMETER=ENDOFPERIOD\\xF1\\x00=\\x5c \n"
      "PAYROLL.NOTE=not \\ours\n"
      "GL.ACTIVE=-1\n"
      "FILE.OPEN=0,1,7");
  ASSERT_TRUE(block);
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The second equals sign belongs to the value.
  EXPECT_EQ(block->parameter, std::string("ENDOFPERIOD\xF1\0=\\ ", 16));
  EXPECT_THAT(block->file_open, ElementsAre(0, 1, 7));
  // Escapes are decoded in the block's own variables; the lone backslash in PAYROLL.NOTE passes
  // through unchanged. AR.ACTIVE and CHAIN.MENU were absent and come out with their defaults.
  EXPECT_THAT(lines_of(block->to_text()),
              IsSupersetOf({"CHAIN.PARAMETER=ENDOFPERIOD\\xF1\\x00=\\x5C ", "PAYROLL.NOTE=not \\ours", "GL.ACTIVE=-1",
                            "FILE.OPEN=0,1,7", "AR.ACTIVE=0", "CHAIN.MENU="}));
}

TEST(ChainBlockTest, RefusesAMalformedFileAsAWhole) {
  for (const char* line :
       {"no equals sign", "CHAIN.MENU=\\x4", "CHAIN.MENU=\\n", "AR.ACTIVE=yes", "AR.ACTIVE=70000", "FILE.OPEN=1,x"}) {
    EXPECT_FALSE(ChainBlock::parse(join("CHAIN.STATE=1\n", line, '\n'))) << line;
  }
}

TEST(SharedSettingsTest, TakesEachSettingFromItsPosition) {
  std::string text(301, '0');
  // Thirteen different bytes show which position feeds which colour: the fifth is the border,
  // between the pairs for extra and normal.
  text.replace(0, 4, "\1JKL").replace(61, 13, "\1\2\3\4\5\6\7\10\11\12\13\14\15").replace(129, 5, "Agent");
  text.replace(173, 7, "abcd  X").replace(297, 2, "HC");
  const SharedSettings settings = SharedSettings::unpack(text);

  EXPECT_EQ(settings.net_mode, 1);
  EXPECT_EQ(settings.oper_code, "JKL");
  EXPECT_EQ(settings.frame_border, 5);
  EXPECT_THAT(
      (std::array{settings.frame, settings.extra, settings.normal, settings.input, settings.message, settings.title}),
      ElementsAre(Colors{1, 2}, Colors{3, 4}, Colors{6, 7}, Colors{8, 9}, Colors{10, 11}, Colors{12, 13}));
  EXPECT_EQ(settings.date_order, DateOrder::kMonthFirst) << "the digit 0 is not a zero byte";
  EXPECT_EQ(settings.company_name, "Agent" + std::string(25, '0'));
  EXPECT_EQ(settings.special_keys + settings.heading_code, "abcdHC");
  EXPECT_TRUE(settings.expert_mode);
}

}  // namespace
}  // namespace kavlo
