#pragma once

namespace sproutwar {

// The sale of the next locked slot, as the unlock panel offers it: the gold price and the
// wait that follows, the gem price of opening at once, the gem price of finishing the wait
// that is left (it falls with the wait) and the seconds one video takes off. Every payment
// first checks that the slot is still in the state it pays for, so a second press in the
// same frame, or a press that comes after the wait ended, pays nothing.
class SlotUnlock {
  public:
    // A slot paid to open at once opens itself this long after the payment (real time).
    static constexpr float kOpenAfterPaySeconds = 0.3f;

    enum class GemPayment { Paid, NotEnoughGems, NotOffered };

    // The offer for the slot being unlocked (the record's SlotUnlockedCount); a slot past the
    // table's end costs and waits nothing.
    static SlotUnlock Current();

    int Slot() const { return slot_; }
    double GoldPrice() const { return goldPrice_; }
    int Wait() const { return wait_; }
    int UnlockNowGems() const { return unlockNowGems_; }
    int VideoReductionSeconds() const { return videoReduction_; }

    // The share of the full wait that `remaining` seconds are, 0..1.
    float WaitShare(int remaining) const;
    // The gems that finish `remaining` seconds of the wait: the full wait's gem price in
    // proportion, rounded up, never more than the full price.
    int FinishNowGems(int remaining) const;

    // Idle slot and enough gold: pays the gold and starts the wait.
    bool PayGold() const;
    // Idle slot: pays the unlock-now gems; the slot opens itself shortly after.
    GemPayment UnlockNowWithGems() const;
    // Wait running: pays `gems` to end it; the slot opens itself shortly after.
    GemPayment FinishWaitWithGems(int gems) const;
    // Wait running: one video's seconds come off it, never below zero (the clock makes a
    // wait of zero ready at its next step).
    bool ReduceWait() const;

  private:
    bool StillNext() const;
    GemPayment PayGemsToOpenNow(int gems) const;
    void SetUpSlot() const;

    int slot_ = 0;
    double goldPrice_ = 0.0;
    int wait_ = 0;
    int waitGemPrice_ = 0;
    int unlockNowGems_ = 0;
    int videoReduction_ = 0;
};

}  // namespace sproutwar
