/*
 * Registers builders for the reward slots and sets up the screen on which three of them are
 * offered. MakeSlotCard builds the part common to the slot kinds, and BuildCurrencySlot or AdSlot
 * adds the footer's price, the effects and the slot component. AddRewardSlots makes just the empty
 * places, the title and the dimmed background, and hands them to the controller.
 */
#include "content/ui/RewardScreens.h"
#include "content/ui/Showcase.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/common/ButtonScaler.h"
#include "game/ui/rewards/RewardSlot.h"
#include "game/ui/rewards/RewardSlotsController.h"

namespace content {

using engine::AddRect;
using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;
using engine::Template;

namespace {

// Also the size of the places in AddRewardSlots, so a slot and its place match.
constexpr engine::Vector2 SLOT_SIZE{320, 450};
constexpr Color ITEM_COLOR = Color::Hex(0xFF6FB8);
// Serves the controller as a scale multiplier and sets the peak of the ad slots' pulsation: 1.08 *
// 1.05 = 1.134.
constexpr float RARE_SCALE = 1.08f;

// Lets the builders add to a card after it is made. The footer here is the content area inside the
// footer picture, so its parent is the picture itself.
struct SlotCard {
    game::RewardSlot::Wiring wiring;
    GameObject& face;
    GameObject& footer; ///< Says what the reward costs.
};

// Expects a bare root, since it adds the RectTransform itself. The effects go in before the face
// and so stay behind it.
SlotCard MakeSlotCard(GameObject& root, Color color, Tone footerTone, std::string caption = {})
{
    root.AddComponent<engine::RectTransform>(Place::Centered(SLOT_SIZE));
    GameObject& effects = AddRect(root, "Effects").Host();
    // Larger than the 320 by 450 card, so that the glow shows around its edges.
    AddGlow(effects, Place::Centered({470, 800}), color);

    GameObject& face = AddTile(root, "Face", {}, color).Host();
    face.SetActive(false);
    engine::AddRoundedBox(face, "Well", Place::Fill({20, 20, 20, 132}), Palette::Cream, 26);
    engine::Image& icon = AddIcon(face, "", Place::At(Anchor::Top, {0, -140}, {216, 216}));
    engine::Text& text = AddLabel(face, "Amount", Place::Row(1, -274, 84, 26), std::move(caption), 72);
    engine::Image& footer =
        engine::AddImage(face, "Footer", Place::Row(0, 74, 104, 20), ButtonSprite(footerTone)->Path());
    footer.SetBorderScale(0.65f);

    root.AddComponent<game::ButtonScaler>({.targetTransform = face});
    // The CanvasGroup is on the effects object, so one opacity covers the glow and whatever is
    // added beside it later.
    return {{root.AddComponent<engine::Button>(), {face, icon, text}, effects.AddComponent<engine::CanvasGroup>()},
            face,
            AddRect(footer.Host(), "Content", Place::Fill({8, 4, 8, 16})).Host()};
}

void BuildCurrencySlot(GameObject& root)
{
    const SlotCard card = MakeSlotCard(root, Palette::Blue, Tone::Green);
    AddIconLabel(card.footer, "Price", Place::Centered({216, 72}), "Gift", "FREE");
    // Hangs on the root and not on the effects, so it is drawn over the face and is not faded with
    // the glow. It starts off.
    GameObject& burst = AddUiEffect(root, "Burst").Host();
    burst.SetActive(false);
    root.AddComponent<game::CurrencyRewardSlot>({card.wiring, burst});
}

// The builder runs after this function has returned, possibly many times, so it holds copies of
// the colour and caption. Slot must be constructible from the three named fields below.
template<class Slot>
Template::Builder AdSlot(Color color, std::string caption = {})
{
    return [color, caption](GameObject& root) {
        const SlotCard card = MakeSlotCard(root, color, Tone::Gold, caption);
        // Placed under the CanvasGroup, so the sparkles stay behind the face and fade with the
        // glow.
        AddUiEffect(card.wiring.effectsCanvasGroup->Host(), "Sparkles").Host().SetLocalScale(1.3f);
        AddIconLabel(card.footer, "Price", Place::Centered({200, 76}), "Video", "GET");

        // A sibling added after the footer's content, so it covers the price while shown. The
        // spinner is its child and comes and goes with it.
        engine::Image& loading =
            engine::AddImage(*card.footer.Parent(), "Loading", {}, ButtonSprite(Tone::Muted)->Path());
        loading.SetBorderScale(0.65f);
        AddSpinner(loading.Host(), Place::Centered({64, 64}, {0, 6}));
        root.AddComponent<Slot>(
            {.slot = card.wiring, .loadingState = loading.Host(), .maxPulsationScale = RARE_SCALE * 1.05f});
    };
}

} // namespace

void RegisterRewardSlots()
{
    Template::Register("Prefabs/Ui/CurrencySlot", BuildCurrencySlot);
    Template::Register("Prefabs/Ui/GreatCurrencySlot", AdSlot<game::GreatCurrencyRewardSlot>(Color::Hex(0xFF9F2E)));
    Template::Register("Prefabs/Ui/HatSlot", AdSlot<game::HatRewardSlot>(ITEM_COLOR, "HAT"));
    Template::Register("Prefabs/Ui/CreatureSlot", AdSlot<game::CreatureRewardSlot>(ITEM_COLOR, "SKIN"));
}

game::RewardSlotsController& AddRewardSlots(GameObject& gameplayPanelRoot)
{
    GameObject& host = AddRect(gameplayPanelRoot, "RewardSlots").Host();
    // Kept beside the root, not under it, so the background can be faded or hidden apart from the
    // slots. Both start hidden, while the host with the controller stays active.
    engine::Image& dim = AddDim(host);
    GameObject& root = AddRect(host, "Root").Host();
    GameObject& safeArea = AddSafeArea(root);
    dim.Host().SetActive(false);
    root.SetActive(false);

    AddRays(safeArea, Place::Centered({1400, 1400}, {0, -30}));
    GameObject& row = AddRect(safeArea, "Slots", Place::Row(0.5f, -30, SLOT_SIZE.y)).Host();
    std::vector<engine::Ref<GameObject>> slotRoots;
    for (int i = 0; i < 3; ++i)
        slotRoots.emplace_back(AddRect(row, "SlotRoot", Place::Centered(SLOT_SIZE)).Host());
    engine::Text& title = AddRibbon(safeArea, Anchor::Center, {0, 480}, 940, "PICK A REWARD!", Tone::Gold);
    // The motion goes on the title's parent, so the ribbon moves together with its text.
    AddMotion(*title.Host().Parent(), UiMotion::Pop);

    // The two layouts differ in spacing and card scale: a width of 320 becomes 400 at 1.25 and
    // 307.2 at 0.96.
    return host.AddComponent<game::RewardSlotsController>({
        .uiRoot = root,
        .slotRoots = std::move(slotRoots),
        .horizontalLayout = row.AddComponent<engine::RowLayout>({}),
        .slotsCenter = row,
        .rewardText = title,
        .fadeBackground = dim,
        .fadeOpacity = 0.78f,
        .beforeMetaShow = {.layoutSpacing = 70, .slotDefaultScale = 1.25f},
        .afterMetaShow = {.layoutSpacing = 24, .slotDefaultScale = 0.96f},
        .rewardSlotScaleMultiplier = RARE_SCALE,
    });
}

} // namespace content
