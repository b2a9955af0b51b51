/*
 * Builds skeleton data from JSON text in two passes: a check of syntax and depth, then a parse
 * whose tree is walked section by section. The order of sections matters, because slots look up
 * bones, skins look up slots, and a setup attachment gets its index only once the skin has filled
 * its slot. All readers share one context that carries the load scale, the warnings and the
 * failure state. A failure stops the loops and turns the whole result into an error without data,
 * while warnings are handed over together with a good result.
 */
#include "engine/skeleton/skeleton_reader.h"

#include "engine/platform/files.h"
#include "engine/skeleton/animation_reader.h"
#include "engine/skeleton/json_fields.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <unordered_set>

namespace eng::skel {
namespace {

// Checks syntax and nesting before the document is built, so that neither a broken nor a very deep
// file costs more than one pass; the message carries the parser's line and column.
class SyntaxCheck : public nlohmann::json_sax<Json> {
public:
    // Empty means the text passed; parseSkeleton tests this string and not the return value of
    // sax_parse.
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        std::string what = ex.what();
        size_t cut = what.find("] ");
        error = cut == std::string::npos ? what : what.substr(cut + 2);
        return false;
    }

private:
    bool enter() {
        // Objects and arrays count alike: the 64th open level is accepted and the 65th is refused.
        // Returning false ends the parse without a call to parse_error, so the message has to be
        // set here.
        if (++depth_ <= kSkeletonMaxDepth) return true;
        error = "nested deeper than " + std::to_string(kSkeletonMaxDepth) + " levels";
        return false;
    }
    bool leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

// Without a header the bounds keep their default, and a header lacking width or height gets 0 for
// it. All four values take the load scale: a width of 200 at scale 0.5 is stored as 100.
void readHeader(ReadContext& ctx, Fields& top, SkeletonData& data) {
    const Json* header = top.object("skeleton");
    if (!header) return;
    Fields f(ctx, *header, "skeleton");
    float k = ctx.scale();
    data.bounds =
        Rect(f.number("x", 0) * k, f.number("y", 0) * k, f.number("width", 0) * k, f.number("height", 0) * k);
}

// `seen` maps the names of the bones read so far to their indices. A parent must be among them, so
// a bone that names itself or a later bone is refused. That rules out cycles and gives the
// parent-first order which SkeletonPose::updateWorld relies on.
void readBone(ReadContext& ctx, Fields& f, SkeletonData& data,
              const std::unordered_map<std::string, int>& seen) {
    BoneData bone;
    bone.name = f.requiredString("name").value_or("");
    if (ctx.failed()) return;
    if (seen.count(bone.name)) return ctx.fail(f.place(), "bone name \"" + bone.name + "\" is used twice");
    if (std::optional<std::string> parent = f.string("parent")) {
        auto it = seen.find(*parent);
        if (it == seen.end()) {
            return ctx.fail(placeKey(f.place(), "parent"),
                            "bone \"" + *parent + "\" is unknown or comes later in the list");
        }
        bone.parent = it->second;
    }
    // Only lengths and positions take the load scale. Rotation is an angle and scaleX and scaleY
    // are ratios; multiplying those too would compound the factor from parent to child.
    float k = ctx.scale();
    bone.length = f.number("length", 0) * k;
    bone.x = f.number("x", 0) * k;
    bone.y = f.number("y", 0) * k;
    bone.rotation = f.number("rotation", 0);
    bone.scaleX = f.number("scaleX", 1);
    bone.scaleY = f.number("scaleY", 1);
    if (f.number("shearX", 0) != 0 || f.number("shearY", 0) != 0) {
        ctx.warn(f.place(), "shear is not supported and is read as 0");
    }
    // An unsupported inherit mode is a warning and not an error: the bone still loads and follows
    // its parent's full matrix.
    std::optional<std::string> inherit = f.string("transform");
    if (inherit && *inherit != "normal") {
        ctx.warn(f.place(), "transform \"" + *inherit + "\" is read as \"normal\"");
    }
    data.bones.push_back(std::move(bone));
}

void readBones(ReadContext& ctx, Fields& top, SkeletonData& data) {
    const Json* bones = top.array("bones");
    if (!bones) return;
    std::unordered_map<std::string, int> seen;
    for (size_t i = 0; i < bones->size() && !ctx.failed(); ++i) {
        std::string place = placeIndex("bones", i);
        const Json& item = (*bones)[i];
        if (!item.is_object())
            return ctx.fail(place, std::string("expected an object, found ") + jsonKind(item));
        Fields f(ctx, item, place);
        readBone(ctx, f, data, seen);
        // Entered only after success: a failed readBone adds nothing, so back() would be the bone
        // before it, or no bone at all for the first one.
        if (!ctx.failed()) seen.emplace(data.bones.back().name, int(data.bones.size() - 1));
    }
}

// The setup attachment's key, resolved to an index once the skin is read.
using SetupKeys = std::vector<std::optional<std::string>>;

// File order becomes slot order. setupKeys grows in step with data.slots, one entry for each slot
// even when it names no attachment, so that resolveSetupAttachments can pair the two by index.
void readSlots(ReadContext& ctx, Fields& top, SkeletonData& data, SetupKeys& setupKeys) {
    const Json* slots = top.array("slots");
    if (!slots) return;
    std::unordered_map<std::string, int> bones;
    // Bone names are known to be unique by now, so each emplace adds an entry and the index
    // matches the position in data.bones.
    for (size_t i = 0; i < data.bones.size(); ++i) bones.emplace(data.bones[i].name, int(i));
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < slots->size() && !ctx.failed(); ++i) {
        std::string place = placeIndex("slots", i);
        const Json& item = (*slots)[i];
        if (!item.is_object())
            return ctx.fail(place, std::string("expected an object, found ") + jsonKind(item));
        Fields f(ctx, item, place);
        SlotData slot;
        slot.name = f.requiredString("name").value_or("");
        std::string bone = f.requiredString("bone").value_or("");
        if (ctx.failed()) return;
        // Skin entries find their slot by name, so names must be unique: of two equal ones, the
        // second could not be reached.
        if (!seen.insert(slot.name).second)
            return ctx.fail(place, "slot name \"" + slot.name + "\" is used twice");
        auto it = bones.find(bone);
        if (it == bones.end()) return ctx.fail(placeKey(place, "bone"), "bone \"" + bone + "\" is unknown");
        slot.bone = it->second;
        slot.color = f.color("color", Color4F{});
        setupKeys.push_back(f.stringOrNull("attachment"));
        std::optional<std::string> blend = f.string("blend");
        if (blend && *blend != "normal") ctx.warn(place, "blend \"" + *blend + "\" draws as \"normal\"");
        data.slots.push_back(std::move(slot));
    }
}

void readRegion(ReadContext& ctx, Fields& f, const std::string& key, SlotData& slot) {
    RegionAttachment region;
    region.key = key;
    std::optional<std::string> name = f.string("name");
    std::optional<std::string> path = f.string("path");
    // The path wins over the name and the name over the key. An entry keyed "eye" with the name
    // "eye_open" and no path uses the atlas region "eye_open", while region.key stays "eye" for
    // lookups within the slot.
    region.region = path ? *path : name ? *name : key;
    float k = ctx.scale();
    region.x = f.number("x", 0) * k;
    region.y = f.number("y", 0) * k;
    region.rotation = f.number("rotation", 0);
    region.scaleX = f.number("scaleX", 1);
    region.scaleY = f.number("scaleY", 1);
    // The size has no default, unlike the other fields. The 0 only fills the gap until the check
    // below keeps a failed region out of the slot.
    region.width = f.requiredNumber("width").value_or(0) * k;
    region.height = f.requiredNumber("height").value_or(0) * k;
    region.color = f.color("color", Color4F{});
    if (!ctx.failed()) slot.attachments.push_back(std::move(region));
}

// Reads one slot's attachments of the default skin; counts and names those of another type.
int readSlotAttachments(ReadContext& ctx, const Json& entries, const std::string& place, SlotData& slot,
                        std::set<std::string>& otherTypes) {
    int skipped = 0;
    for (auto it = entries.begin(); it != entries.end() && !ctx.failed(); ++it) {
        std::string itemPlace = placeKey(place, it.key());
        if (!it->is_object()) {
            ctx.fail(itemPlace, std::string("expected an object, found ") + jsonKind(*it));
            break;
        }
        Fields f(ctx, *it, itemPlace);
        // An entry without a type is a region.
        std::string type = f.string("type").value_or("region");
        if (type != "region") {
            ++skipped;
            otherTypes.insert(type);
            // A skipped entry takes no index. When a mesh comes before a region, the region still
            // gets index 0, so indices count the stored regions and not the entries in the file.
            continue;
        }
        readRegion(ctx, f, it.key(), slot);
    }
    return skipped;
}

// Fills the slots already in data. A slot the skin doesn't mention just stays without attachments,
// but a skin entry for an unknown slot refuses the file. `skipped` and `otherTypes` collect over
// all slots for one warning in readSkins.
void readDefaultSkin(ReadContext& ctx, Fields& skin, SkeletonData& data, int& skipped,
                     std::set<std::string>& otherTypes) {
    const Json* attachments = skin.object("attachments");
    if (!attachments) return;
    std::string place = placeKey(skin.place(), "attachments");
    std::unordered_map<std::string, int> slots;
    for (size_t i = 0; i < data.slots.size(); ++i) slots.emplace(data.slots[i].name, int(i));
    for (auto it = attachments->begin(); it != attachments->end() && !ctx.failed(); ++it) {
        std::string slotPlace = placeKey(place, it.key());
        if (!it->is_object())
            return ctx.fail(slotPlace, std::string("expected an object, found ") + jsonKind(*it));
        auto slot = slots.find(it.key());
        if (slot == slots.end()) return ctx.fail(slotPlace, "slot \"" + it.key() + "\" is unknown");
        skipped += readSlotAttachments(ctx, *it, slotPlace, data.slots[slot->second], otherTypes);
    }
}

void readSkins(ReadContext& ctx, Fields& top, SkeletonData& data) {
    // Fetched with find and not with array, so that the object layout can be told apart and get a
    // message of its own.
    const Json* skins = top.find("skins");
    if (!skins) return;
    if (skins->is_object()) return ctx.fail("skins", "unsupported skeleton layout: skins is an object");
    if (!(skins = top.array("skins"))) return;
    int skipped = 0;
    std::set<std::string> otherTypes;
    bool haveDefault = false;
    for (size_t i = 0; i < skins->size() && !ctx.failed(); ++i) {
        std::string place = placeIndex("skins", i);
        const Json& item = (*skins)[i];
        if (!item.is_object())
            return ctx.fail(place, std::string("expected an object, found ") + jsonKind(item));
        Fields f(ctx, item, place);
        std::string name = f.requiredString("name").value_or("");
        if (ctx.failed()) return;
        // With the skins "default", "red" and "default", the first is read and the other two each
        // give a warning.
        if (name != "default" || haveDefault) {
            ctx.warn(place, "skin \"" + name + "\" is ignored; only the first \"default\" skin is read");
            continue;
        }
        haveDefault = true;
        readDefaultSkin(ctx, f, data, skipped, otherTypes);
    }
    if (skipped > 0) {
        std::string types;
        // The set holds each type once and in sorted order: three meshes and one path give a count
        // of 4 and the list "mesh, path".
        for (const std::string& t : otherTypes) types += (types.empty() ? "" : ", ") + t;
        ctx.warn("skins", std::to_string(skipped) +
                              " attachment(s) of a type other than \"region\" are skipped: " + types);
    }
}

// Needs the filled slots, since an index exists only once its region has been stored. A key can
// miss because its entry was of a skipped type, so a miss is a warning, and the slot starts out
// showing nothing.
void resolveSetupAttachments(ReadContext& ctx, const SetupKeys& keys, SkeletonData& data) {
    for (size_t i = 0; i < data.slots.size(); ++i) {
        if (!keys[i]) continue;
        SlotData& slot = data.slots[i];
        slot.attachment = slot.findAttachment(*keys[i]);
        if (slot.attachment < 0) {
            ctx.warn(placeIndex("slots", i), "attachment \"" + *keys[i] + "\" is not in the default skin");
        }
    }
}

// Null and empty sections count as absent. An "ik" list with entries, an empty "path" and a filled
// "events" give "not read: ik, events".
void warnUnread(ReadContext& ctx, Fields& top) {
    std::string unread;
    for (const char* key : {"ik", "transform", "path", "events"}) {
        const Json* v = top.find(key);
        bool empty = v && (v->is_array() || v->is_object()) && v->empty();
        if (v && !empty && !v->is_null()) unread += unread.empty() ? key : std::string(", ") + key;
    }
    if (!unread.empty()) ctx.warn("", "not read: " + unread);
}

// Messages carry the bare name: "res/Fish.json" gives "Fish.json", and a path without a slash is
// returned as it is.
std::string fileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

SkeletonReadResult refused(std::string error) {
    SkeletonReadResult r;
    r.error = std::move(error);
    return r;
}

} // namespace

SkeletonReadResult parseSkeleton(std::string_view text, const std::string& name, float scale) {
    // Written as !(scale > 0) to catch NaN too, for which every comparison is false; isfinite then
    // refuses infinity.
    if (!(scale > 0) || !std::isfinite(scale))
        return refused(name + ": load scale must be a positive number");
    // The limit itself is allowed. The shift turns bytes into MiB for the message: 16777216 >> 20
    // is 16.
    if (text.size() > kSkeletonMaxBytes) {
        return refused(name + ": larger than " + std::to_string(kSkeletonMaxBytes >> 20) + " MiB");
    }
    SyntaxCheck check;
    Json::sax_parse(text.begin(), text.end(), &check);
    if (!check.error.empty()) return refused(name + ": " + check.error);
    // The last argument turns exceptions off, so a failed parse comes back as a discarded value,
    // which is tested next.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return refused(name + ": not a JSON document");
    if (!root.is_object()) return refused(name + ": the top level is " + jsonKind(root) + ", not an object");

    ReadContext ctx(name, scale);
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    Fields top(ctx, root, "");
    SetupKeys setupKeys;
    readHeader(ctx, top, *data);
    readBones(ctx, top, *data);
    readSlots(ctx, top, *data, setupKeys);
    readSkins(ctx, top, *data);
    if (!ctx.failed()) resolveSetupAttachments(ctx, setupKeys, *data);
    // By this point data holds the bones, the slots and their attachments, so readAnimations is
    // handed the complete skeleton.
    if (const Json* animations = top.object("animations"); animations && !ctx.failed()) {
        readAnimations(ctx, *animations, *data);
    }
    warnUnread(ctx, top);
    // The section readers return nothing, so their failures surface here; the partly filled data
    // is dropped on return.
    if (ctx.failed()) return refused(ctx.error());
    // Runs after the last section, when no more bones, slots or animations will be added.
    data->buildIndex();
    SkeletonReadResult result;
    result.data = std::move(data);
    result.warnings = std::move(ctx.warnings());
    return result;
}

// A file that doesn't exist sets `missing` besides the error, so a caller can tell it from a
// damaged one.
SkeletonReadResult readSkeletonFile(const std::string& fullPath, float scale) {
    std::string name = fileNameOf(fullPath);
    if (!Files::fileExists(fullPath)) {
        SkeletonReadResult r = refused(name + ": file not found");
        r.missing = true;
        return r;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(fullPath, ec);
    // Refuses an oversized file before loading it. When the size can't be found out, reading goes
    // ahead with the same limit passed to readFile.
    if (!ec && size > kSkeletonMaxBytes) {
        return refused(name + ": larger than " + std::to_string(kSkeletonMaxBytes >> 20) + " MiB");
    }
    std::optional<std::string> text = Files::readFile(fullPath, kSkeletonMaxBytes);
    if (!text) return refused(name + ": cannot be read");
    return parseSkeleton(*text, name, scale);
}

} // namespace eng::skel
