/*
 * Checks the text of a report about a chat line, which carries names, ids and message raw: the <
 * and & stay unescaped even after the line has been through Message::copyOf().
 */
#include "screens/chat/ChatReport.h"
#include "manager/comm/Message.h"
#include "support/game/RunningGameTest.h"

namespace {

class ChatReportTest : public RunningGameTest {};

TEST_F(ChatReportTest, TheReportCarriesTheLineAsItWasWrittenWithEveryPart) {
    const auto line = make<Message>("Rude <Rider>", "5d1c0b7e-0c1a-4c55-9a51-2f0e6f3b9a10", "#here__world",
                                    "Fish & chips <b>now</b>", ChatProperties::TYPE_STANDARD, 1'781'524'800);
    const Ref<Message> copy = Message::copyOf(*line);
    EXPECT_EQ(copy->mMsg, line->mMsg);
    const std::string report = ChatReport::reportText(*copy, "Veteran", "me", "");
    EXPECT_EQ(report, "Channel: #here__world\n"
                      "Reporter: Veteran ( me )\n"
                      "Offender: Rude <Rider> ( 5d1c0b7e-0c1a-4c55-9a51-2f0e6f3b9a10 ) : Fish & chips <b>now</b>\n"
                      "Comment: \n"
                      "Log: " +
                          ChatReport::excerpt(*copy));
    // What stands inside the leading brackets is not pinned here, as the comparison starts at the
    // first ']'. If the excerpt had none, find() would return npos and substr() would throw.
    EXPECT_EQ(ChatReport::excerpt(*copy).substr(ChatReport::excerpt(*copy).find(']')),
              "] Rude <Rider>: Fish & chips <b>now</b>");
}

} // namespace
