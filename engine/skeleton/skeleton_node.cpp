/*
 * Loads a skeleton with its atlas and shows it as a node of textured quads. create reads both
 * files and the constructor binds each attachment to its atlas region once, as four corners in the
 * bone's space. Each change of the tracks and each update then rebuilds the pose from the setup
 * pose, and draw combines the bones' world transforms with those corners. bindings_ runs parallel
 * to the slots and their attachments, so an attachment index from the pose works in both.
 */
#include "engine/skeleton/skeleton_node.h"

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/platform/file_reports.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_reader.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace eng {
namespace {

void report(const std::vector<std::string>& warnings) {
    for (const std::string& w : warnings) reportFileWarning(w);
}

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first, because a tint product may exceed the range.
uint8_t toByte(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

std::unique_ptr<SkeletonNode> SkeletonNode::create(const std::string& skeletonFile,
                                                   const std::string& atlasFile, float scale) {
    Engine& e = Engine::current();
    std::string skeletonPath = e.files().fullPathForFilename(skeletonFile);
    std::string atlasPath = e.files().fullPathForFilename(atlasFile);
    // Both names are looked up before giving up, so two absent files are both noted in one call.
    if (skeletonPath.empty()) e.missing().note(skeletonFile);
    if (atlasPath.empty()) e.missing().note(atlasFile);
    if (skeletonPath.empty() || atlasPath.empty() || isDamagedFile(atlasFile) || isDamagedFile(skeletonFile))
        return nullptr;

    skel::AtlasReadResult atlas = skel::readAtlasFile(atlasPath);
    // Warnings go out before the result is tested, so a refused file still reports them.
    report(atlas.warnings);
    // Tested before the null atlas, because an absent file, which may be a page image, is noted as
    // missing and not reported as damaged.
    if (!atlas.missing.empty()) {
        e.missing().note(atlas.missing);
        return nullptr;
    }
    if (!atlas.atlas) {
        reportDamagedFile(atlasFile, "atlas", atlas.error);
        return nullptr;
    }
    skel::SkeletonReadResult skeleton = skel::readSkeletonFile(skeletonPath, scale);
    report(skeleton.warnings);
    if (!skeleton.data) {
        reportDamagedFile(skeletonFile, "skeleton", skeleton.error);
        return nullptr;
    }
    return std::make_unique<SkeletonNode>(std::move(skeleton.data), std::move(atlas.atlas));
}

SkeletonNode::SkeletonNode(std::shared_ptr<const skel::SkeletonData> data,
                           std::shared_ptr<const skel::Atlas> atlas)
    : atlas_(std::move(atlas)), pose_(std::move(data)) {
    // Must come before attachmentsExtent, which reads the bindings. data has been moved from by
    // now, so the skeleton is reached through pose_.
    bindAttachments();
    const Rect& header = pose_.data().bounds;
    setupBounds_ = header.empty() ? attachmentsExtent() : header;
    setContentSize(setupBounds_.size);
    scheduleUpdate();
}

// Works out the quad corners once, so that draw only has to transform them. The region and texture
// pointers are borrowed from the atlas, which atlas_ keeps alive.
void SkeletonNode::bindAttachments() {
    const skel::SkeletonData& data = pose_.data();
    std::vector<std::string> unknown;
    bindings_.resize(data.slots.size());
    for (size_t s = 0; s < data.slots.size(); ++s) {
        for (const skel::RegionAttachment& a : data.slots[s].attachments) {
            Binding b;
            b.region = atlas_->find(a.region);
            const skel::AtlasRegion* r = b.region;
            if (!r) {
                // The binding is still added below, without a region, to keep the indices in step
                // with the slot's attachments.
                unknown.push_back(a.region);
            } else if (r->origWidth > 0 && r->origHeight > 0) {
                b.texture = atlas_->pages[size_t(r->page)].texture.get();
                // The attachment's size covers the original image, so the packed part is scaled
                // and shifted within it. With a.width 50, origWidth 100, offsetX 10 and a packed
                // width of 60, sx is 0.5, left is -25 + 5 = -20 and right is -20 + 30 = 10. The
                // test above keeps the divisor from being zero.
                float sx = a.width / float(r->origWidth), sy = a.height / float(r->origHeight);
                float left = -a.width / 2 + float(r->offsetX) * sx;
                float bottom = -a.height / 2 + float(r->offsetY) * sy;
                float right = left + float(r->width) * sx, top = bottom + float(r->height) * sy;
                Affine m = skel::localTransform(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
                // Counter-clockwise from the bottom left with y up; draw depends on this order
                // when it pairs corners with texture coordinates.
                b.corners[0] = m.apply({left, bottom});
                b.corners[1] = m.apply({right, bottom});
                b.corners[2] = m.apply({right, top});
                b.corners[3] = m.apply({left, top});
            }
            bindings_[s].push_back(b);
        }
    }
    if (unknown.empty()) return;
    std::string names;
    // All names go into one warning, and a region used by several attachments is listed once for
    // each.
    for (const std::string& n : unknown) names += (names.empty() ? "\"" : ", \"") + n + "\"";
    reportFileWarning(data.name + ": regions not in the atlas, not drawn: " + names);
}

// The box around the attachments the pose shows at the time of the call, in the skeleton's space.
Rect SkeletonNode::attachmentsExtent() const {
    // The box starts inside out, so the first corner sets all four sides. If no corner is added,
    // x0 stays above x1 and the result is an empty Rect.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (size_t s = 0; s < bindings_.size(); ++s) {
        int shown = pose_.slots[s].attachment;
        if (shown < 0 || !bindings_[s][size_t(shown)].region) continue;
        const Affine& bone = pose_.bones[size_t(pose_.data().slots[s].bone)].world;
        for (const Vec2& c : bindings_[s][size_t(shown)].corners) {
            Vec2 p = bone.apply(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Uses the bounds fixed at construction, so the box follows the node's transform but not the
// animated limbs.
Rect SkeletonNode::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(setupBounds_);
}

// The order matters: the tracks are applied over a fresh setup pose, so nothing accumulates from
// the previous frame, and the world transforms are computed last from the finished local values.
void SkeletonNode::repose() {
    pose_.setToSetupPose();
    tracks_.apply(pose_);
    pose_.updateWorld();
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const skel::Animation* animation = pose_.data().findAnimation(name);
    // An unknown name or a negative track is ignored, and what is playing goes on.
    if (!animation || track < 0) return;
    tracks_.set(track, *animation, loop);
    // Poses at once, so a draw or query before the next update already sees the change.
    repose();
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const skel::Animation* animation = pose_.data().findAnimation(name);
    if (!animation || track < 0) return;
    tracks_.add(track, *animation, loop, delay);
    repose();
}

void SkeletonNode::clearTrack(int track) {
    tracks_.clear(track);
    repose();
}

void SkeletonNode::clearTracks() {
    tracks_.clearAll();
    repose();
}

std::string SkeletonNode::currentAnimation(int track) const {
    const skel::TrackEntry* entry = tracks_.current(track);
    return entry ? entry->animation->name : std::string();
}

float SkeletonNode::getAnimationDuration(const std::string& name) const {
    const skel::Animation* animation = pose_.data().findAnimation(name);
    return animation ? animation->duration : 0.0f;
}

skel::SlotPose* SkeletonNode::findSlot(const std::string& name) {
    int i = pose_.data().findSlot(name);
    return i < 0 ? nullptr : &pose_.slots[size_t(i)];
}

// Stores the value as given; draw clamps it to 0 to 1. An unknown slot is ignored.
void SkeletonNode::setSlotAlpha(const std::string& name, float alpha) {
    if (skel::SlotPose* slot = findSlot(name)) slot->alpha = alpha;
}

// An unknown slot gives 0, the same as a fully transparent one.
float SkeletonNode::getSlotAlpha(const std::string& name) const {
    int i = pose_.data().findSlot(name);
    return i < 0 ? 0.0f : pose_.slots[size_t(i)].alpha;
}

// Gives the attachment's key, which may differ from its atlas region's name. An unknown slot and a
// slot showing nothing both give an empty string.
std::string SkeletonNode::slotAttachment(const std::string& name) const {
    int i = pose_.data().findSlot(name);
    if (i < 0) return {};
    int shown = pose_.slots[size_t(i)].attachment;
    return shown < 0 ? std::string() : pose_.data().slots[size_t(i)].attachments[size_t(shown)].key;
}

void SkeletonNode::update(float dt) {
    // Time advances first, so the pose shows the state at the end of dt.
    tracks_.update(dt);
    repose();
}

// Quads are issued in slot order, so that order decides what overlaps what.
void SkeletonNode::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B color) {
    if (opacity == 0) return;
    const skel::SkeletonData& data = pose_.data();
    for (size_t s = 0; s < bindings_.size(); ++s) {
        const skel::SlotPose& slot = pose_.slots[s];
        if (slot.attachment < 0) continue;
        const Binding& b = bindings_[s][size_t(slot.attachment)];
        if (!b.texture) continue;
        const Color4F& tint = data.slots[s].attachments[size_t(slot.attachment)].color;
        float alpha = std::clamp(slot.alpha, 0.0f, 1.0f) * slot.color.a * tint.a * (float(opacity) / 255.0f);
        // Written as a negated comparison so that a NaN alpha is skipped too.
        if (!(alpha > 0)) continue;
        // The colour channels are not multiplied by alpha, since the quad is drawn as straight
        // alpha.
        Color4B c{toByte(color.r / 255.0f * slot.color.r * tint.r),
                  toByte(color.g / 255.0f * slot.color.g * tint.g),
                  toByte(color.b / 255.0f * slot.color.b * tint.b), toByte(alpha)};
        // A small positive alpha can still round to zero: 0.001 gives 0.255 + 0.5, which truncates
        // to 0.
        if (c.a == 0) continue;
        // Corners go from the bone's space to the skeleton's and then through the node's world
        // transform, hence the node's matrix on the left.
        Affine m = world * pose_.bones[size_t(data.slots[s].bone)].world;
        const std::array<Vec2, 4>& uv = b.region->uv;
        // Corners start at the bottom left and run counter-clockwise, while uv starts at the top
        // left and runs clockwise, so corner i takes uv[3 - i].
        Vertex v[4] = {{m.apply(b.corners[0]), c, uv[3]},
                       {m.apply(b.corners[1]), c, uv[2]},
                       {m.apply(b.corners[2]), c, uv[1]},
                       {m.apply(b.corners[3]), c, uv[0]}};
        renderer.drawQuad(b.texture, v, BlendFunc::normal());
    }
}

} // namespace eng
