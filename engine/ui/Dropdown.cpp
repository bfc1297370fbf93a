/*
 * Lets the player pick one of a list of options, building the open list on demand and destroying
 * it on close. Show puts a full-screen catcher under the root canvas and the list under the
 * control, either copied from the template or made from scratch. A tap on a row goes through
 * OnItemChosen to Set, which clamps the index, refreshes the caption and notifies; a tap on the
 * catcher goes straight to Hide. The references list_ and blocker_ hold the open state between the
 * two, and a set list_ is what counts as expanded.
 */
#include "engine/ui/Dropdown.h"

#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The string form replaces the whole option, so an earlier image is cleared; in the object form a
// missing key becomes an empty string. Other JSON kinds report an error and leave v as it was.
void FieldCodec<DropdownOption>::Read(const Json& j, DropdownOption& v, BuildContext& ctx) {
    if (j.is_string()) {
        v = {j.get<std::string>(), {}};
    } else if (j.is_object()) {
        v.text = j.value("text", std::string());
        v.image = j.value("image", std::string());
    } else {
        ctx.Error("expected an option: \"text\" or {\"text\": ..., \"image\": ...}");
    }
}

// An option without an image is written as a bare string, which Read turns back into the same
// option.
Json FieldCodec<DropdownOption>::Write(const DropdownOption& v, WriteContext&) {
    if (v.image.empty()) return v.text;
    return Json{{"text", v.text}, {"image", v.image}};
}

NR_COMPONENT(Dropdown) {
    type.Base<Selectable>()
        .Field("template", &Dropdown::templateRect)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("itemFontSize", &Dropdown::itemFontSize)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

Dropdown::~Dropdown() = default;

namespace {
// The list draws over everything else of the interface.
constexpr int LIST_SORTING_ORDER = 30000;

// Path of an object below a root, "" for the root itself; empty optional when it is not below.
bool RelativePath(const Transform* root, const Transform* t, std::string& out) {
    // Names are put in front while climbing, so a label inside an item gives "Label", then
    // "Item/Label"; the root's own name is left out. When the result is false, out still holds the
    // names gathered on the way up.
    out.clear();
    for (; t; t = t->parent()) {
        if (t == root) return true;
        out = out.empty() ? t->object()->name() : t->object()->name() + "/" + out;
    }
    return false;
}

Transform* FindRelative(Transform* root, const std::string& path) { return path.empty() ? root : root->Find(path); }

void AddOverlayCanvas(SceneObject* go, int order, const std::string& layer) {
    Canvas* c = go->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
    c->sortingLayerName = layer;
}
} // namespace

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (RectTransform* t = templateRect.Get(); t && t->object()->activeSelf()) t->object()->SetActive(false);
    // Brings a stored value into range without notifying listeners. With no options there is no
    // valid range, so the value is kept and the caption comes out empty.
    if (!options.empty()) value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The catcher hangs under the root canvas, not under this object, so it would stay behind over
    // the view if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    if (options.empty()) return;
    // Out-of-range values are pulled in rather than refused: with three options, 7 selects index
    // 2. The value is stored before the caption and the listeners run, so both see the new choice;
    // picking the current one again does nothing.
    v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (v == value) return;
    value = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    // The value may lie outside the options, as after ClearOptions, where it is 0 with nothing to
    // show; the caption is then emptied and its image switched off.
    const DropdownOption* shown = value >= 0 && value < static_cast<int>(options.size()) ? &options[value] : nullptr;
    if (Text* t = captionText.Get()) t->text = shown ? shown->text : std::string();
    if (Image* i = captionImage.Get()) {
        i->sprite = shown ? shown->image : std::string();
        i->SetEnabled(!i->sprite.empty());
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    // The selected index stays the same, but it may point at an option only now that some were
    // added.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || !isActiveAndEnabled()) return;
    Canvas* canvas = nullptr;
    // Finds the nearest enabled canvas, starting at the control's own object.
    for (Transform* t = transform(); t && !canvas; t = t->parent())
        if (auto* c = t->object()->GetComponent<Canvas>(); c && c->enabled()) canvas = c;
    if (!canvas) {
        Log::WarnOnce("a dropdown outside any canvas cannot open its list");
        return;
    }
    Canvas* root = canvas->rootCanvas();
    // The layer comes from the canvas this control really draws with, which for a nested canvas
    // may be a parent, so the overlay orders apply in that same layer.
    std::string layer = canvas->SortingCanvas()->sortingLayerName;

    // A full-screen catcher under the list: a tap outside the list closes it.
    SceneObject* blocker = World::Instance().CreateObject("Blocker", root->transform());
    RectTransform* brt = blocker->AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta stretch the catcher over the whole root
    // canvas.
    brt->SetAnchors({0, 0}, {1, 1});
    brt->SetSizeDelta({0, 0});
    brt->SetAnchoredPosition({0, 0});
    // One order below the list (29999 against 30000), so the catcher covers the rest while the
    // rows stay above it.
    AddOverlayCanvas(blocker, LIST_SORTING_ORDER - 1, layer);
    Image* catcher = blocker->AddComponent<Image>();
    catcher->color = Color::Clear();
    Button* close = blocker->AddComponent<Button>();
    close->transition = Transition::None;
    close->onClick.AddListener([this] { Hide(); }, this);
    // Stored before the list is built, so that Hide can remove the catcher if building fails.
    blocker_ = Ref<SceneObject>(blocker);

    SceneObject* list = templateRect ? BuildFromTemplate(transform()) : BuildPlainList(transform());
    if (!list) {
        Hide();
        return;
    }
    AddOverlayCanvas(list, LIST_SORTING_ORDER, layer);
    list_ = Ref<SceneObject>(list);
}

SceneObject* Dropdown::BuildFromTemplate(Transform* parent) {
    SceneObject* tmpl = templateRect->object();
    Toggle* protoToggle = tmpl->GetComponentInChildren<Toggle>(true);
    if (!protoToggle) {
        Log::ErrorOnce("the dropdown template of " + name() + " has no item with a Toggle; using a plain list");
        return BuildPlainList(parent);
    }
    // Objects of the template are located by path, because the same item, label and image have to
    // be found again in the copies.
    std::string itemPath, textPath, imagePath;
    RelativePath(tmpl->transform(), protoToggle->transform(), itemPath);
    bool hasText = itemText && RelativePath(protoToggle->transform(), itemText->transform(), textPath);
    bool hasImage = itemImage && RelativePath(protoToggle->transform(), itemImage->transform(), imagePath);

    SceneObject* list = Instantiate(tmpl, parent);
    if (!list) return nullptr;
    list->SetName("Dropdown List");
    Transform* protoT = FindRelative(list->transform(), itemPath);
    if (!protoT) {
        Destroy(list);
        return BuildPlainList(parent);
    }
    SceneObject* proto = protoT->object();
    auto* protoRect = dynamic_cast<RectTransform*>(protoT);
    auto* contentRect = dynamic_cast<RectTransform*>(protoT->parent());
    // Rows are spaced by the prototype's height and start where it stands: with height 60 and y at
    // -10, they land at -10, -70 and -130.
    float step = protoRect ? protoRect->rect().height : itemHeight;
    Vec2 start = protoRect ? protoRect->anchoredPosition : Vec2{};
    list->SetActive(true);
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = Instantiate(proto, protoT->parent());
        if (!item) continue;
        item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        item->SetActive(true);
        if (auto* r = dynamic_cast<RectTransform*>(item->transform()))
            r->SetAnchoredPosition({start.x, start.y - step * static_cast<float>(i)});
        if (hasText)
            if (Transform* t = FindRelative(item->transform(), textPath))
                if (auto* label = t->object()->GetComponent<Text>()) label->text = options[i].text;
        if (hasImage)
            if (Transform* t = FindRelative(item->transform(), imagePath))
                if (auto* pic = t->object()->GetComponent<Image>()) {
                    pic->sprite = options[i].image;
                    pic->SetEnabled(!pic->sprite.empty());
                }
        if (auto* toggle = item->GetComponent<Toggle>()) {
            toggle->SetGroup(nullptr);
            // The mark is set silently and before the listener is added, so showing the current
            // option does not count as choosing it.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value);
            int index = static_cast<int>(i);
            // The toggle's new state is ignored: tapping the marked row switches it off, yet still
            // chooses that index and closes the list.
            toggle->onValueChanged.AddListener([this, index](bool) { OnItemChosen(index); }, this);
        }
    }
    // The prototype is the source of every row, so it is hidden only after the loop; left active,
    // it would lie over the place of the first row.
    proto->SetActive(false);
    if (contentRect && protoRect) {
        // Keeps the space the content had around its single item: content 80 high with a 60 item
        // leaves 20, so five options give 5 * 60 + 20 = 320.
        float margin = std::max(0.0f, contentRect->rect().height - protoRect->rect().height);
        contentRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, step * options.size() + margin);
    }
    return list;
}

SceneObject* Dropdown::BuildPlainList(Transform* parent) {
    SceneObject* list = World::Instance().CreateObject("Dropdown List", parent);
    RectTransform* rt = list->AddComponent<RectTransform>();
    // Anchored to the control's bottom edge with the pivot at the list's top, so the list hangs
    // below at the control's width; four options of 60 make it 240 high.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, itemHeight * static_cast<float>(options.size())});
    rt->SetAnchoredPosition({0, 0});
    list->AddComponent<Image>()->color = Color{0.08f, 0.1f, 0.16f, 0.96f};
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = World::Instance().CreateObject("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        RectTransform* ir = item->AddComponent<RectTransform>();
        // Each row hangs from the list's top edge, so with a height of 60 row 2 has its top at
        // -120.
        ir->SetAnchors({0, 1}, {1, 1});
        ir->SetPivot({0.5f, 1});
        ir->SetSizeDelta({0, itemHeight});
        ir->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        Image* back = item->AddComponent<Image>();
        back->color = static_cast<int>(i) == value ? Color{0.25f, 0.45f, 0.8f, 1} : Color{0.14f, 0.17f, 0.26f, 1};
        Button* b = item->AddComponent<Button>();
        int index = static_cast<int>(i);
        b->onClick.AddListener([this, index] { OnItemChosen(index); }, this);

        SceneObject* label = World::Instance().CreateObject("Item Label", item->transform());
        RectTransform* lr = label->AddComponent<RectTransform>();
        lr->SetAnchors({0, 0}, {1, 1});
        lr->SetOffsetMin({16, 0});
        lr->SetOffsetMax({-16, 0});
        Text* t = label->AddComponent<Text>();
        t->text = options[i].text;
        t->fontSize = itemFontSize;
        t->alignment = TextAlign::MiddleLeft;
        // The label covers most of the row; it lets the pointer through so that the press lands on
        // the row's own graphic.
        t->catchesPointer = false;
    }
    return list;
}

void Dropdown::OnItemChosen(int index) {
    // Listeners of onValueChanged run while the list is still open. Choosing the current option
    // notifies nobody and just closes the list.
    SetValue(index);
    Hide();
}

// Does nothing when already closed, so the catcher, a chosen row, a failed Show and OnDisable can
// all call it. Resetting list_ is what allows Show to open again.
void Dropdown::Hide() {
    for (Ref<SceneObject>* r : {&list_, &blocker_}) {
        if (SceneObject* go = r->Get()) {
            go->SetActive(false);
            Destroy(go);
        }
        r->Reset();
    }
}

} // namespace engine
