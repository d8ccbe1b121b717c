/*
 * Creates skeletons from data cached by name, so the files of an animation are loaded once however
 * many skeletons use it.
 */
#include "Classes/utils/SpinAnimation.h"

#include "Classes/app/Run.h"
#include "engine/core/Log.h"

using namespace engine;

SpinAnimation* SpinAnimation::getInstance() {
    return run::single<SpinAnimation>([] { return new SpinAnimation; });
}

void SpinAnimation::destroy() {
    // Empties the cache but keeps the instance; a later create loads its data again.
    getInstance()->m_skeletons.clear();
}

Skeleton* SpinAnimation::create(const std::string& name) {
    auto* skeleton = Skeleton::create(getInstance()->getSkeletonData(name));
    skeleton->setName(name);
    return skeleton;
}

Skeleton* SpinAnimation::create(const std::string& name, std::string_view animation, Play mode) {
    Skeleton* skeleton = create(name);
    skeleton->play(animation, mode);
    return skeleton;
}

SkeletonDataPtr SpinAnimation::getSkeletonData(const std::string& name) {
    if (!m_skeletons.contains(name)) {
        logLine("add to skeleton cache!!!!!");
        addSkeletonData(name, format("ani/%s/skeleton.atlas", name.c_str()),
                        format("ani/%s/skeleton.json", name.c_str()));
    }
    // The entry exists by now even if loading failed: a null result is cached too, and isn't tried
    // again until the cache is cleared.
    return m_skeletons.at(name);
}

void SpinAnimation::addSkeletonData(const std::string& name, const std::string& atlasFile,
                                    const std::string& jsonFile) {
    // Data added under a name beforehand, from whatever files, therefore takes the place of the
    // default path under "ani/".
    if (!m_skeletons.contains(name)) m_skeletons[name] = loadSkeletonData(atlasFile, jsonFile);
}
