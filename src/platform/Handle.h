// Generation-checked slot ids. A handle names a slot and the generation it was
// issued for; once the slot is freed (the object destroyed), the handle reads empty.
#pragma once
#include <cstdint>

struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued, so a default SlotId is empty

    bool operator==(const SlotId&) const = default;
    explicit operator bool() const { return generation != 0; }
};
