/*
 * Turns a costume's number into the one name that serves both as its picture's file and as its
 * attachment in the fox's slot, so the two must be named alike.
 */
#include "Classes/layer/widgets/Costume.h"

#include "Classes/Prelude.h"
#include "Classes/utils/DataManager.h"

namespace {

constexpr const char* kSlot = "hat";

// Costume 13 is "1_3": category 1, item 3.
std::string nameOf(int costume) {
    return format("%d_%d", costume / kCostumesPerCategory, costume % kCostumesPerCategory);
}

}  // namespace

bool ownsCostume(int costume) {
    return DataManager::getInstance()->getHat(costume) == 1;
}

std::string costumePicture(int costume) {
    return "pet/xuanzhuang/" + nameOf(costume) + ".png";
}

void dressFox(Skeleton* fox, int costume) {
    fox->setAttachment(kSlot, nameOf(costume));
}

void dressFoxAsChosen(Skeleton* fox) {
    const int costume = DataManager::getInstance()->getUseHat();
    fox->setAttachment(kSlot, ownsCostume(costume) ? nameOf(costume) : "");
}
