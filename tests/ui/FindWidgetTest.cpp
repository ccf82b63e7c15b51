// The tests' widget look-up on the battle screen: a path that leads nowhere fails the
// test with that path and stops it, where a null object would have crashed the run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "card_scene.h"
#include "find_widget.h"
#include "names/ReinforceWidgets.h"

namespace card_test {
namespace {

using FindWidget = CardScene;

TEST_F(FindWidget, AMissingPathFailsWithThePathInsteadOfCrashing) {
    EXPECT_NONFATAL_FAILURE(
        EXPECT_THROW(find_widget::Widget("Canvasui/Reinforce/Sale"), find_widget::MissingWidget),
        "no widget at Canvasui/Reinforce/Sale");
    // Below a panel, hidden or not, the message starts at the panel.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_THROW(find_widget::WidgetIn(*GameObject::Find("Canvasui"), "Reinforce/Sale/Confirm"),
                     find_widget::MissingWidget),
        "no widget at Canvasui/Reinforce/Sale/Confirm");
}

TEST_F(FindWidget, TheHiddenSaleQuestionIsFoundByItsNames) {
    ASSERT_FALSE(ui->Reinforce->activeSelf());
    EXPECT_EQ(Reinforce(widgets::reinforce::kConfirmIn)->name(), widgets::reinforce::kConfirm);
    EXPECT_EQ(Reinforce(widgets::reinforce::kSellConfirm)->transform().parent(), &ui->Reinforce->transform());
}

}  // namespace
}  // namespace card_test
