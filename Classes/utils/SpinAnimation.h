// The skeletal animations under "ani/", each loaded when it is first asked for by name.
#pragma once

#include <map>
#include <string>

#include "engine/anim/Skeleton.h"

class SpinAnimation {
public:
    static SpinAnimation* getInstance();
    static void destroy();

    // Never null: a missing animation gives a skeleton that shows nothing.
    static engine::Skeleton* create(const std::string& name);
    // The same, already playing.
    static engine::Skeleton* create(const std::string& name, std::string_view animation,
                                    engine::Play mode);

    // Null when it can't be loaded.
    engine::SkeletonDataPtr getSkeletonData(const std::string& name);
    // A name that is known already keeps its data.
    void addSkeletonData(const std::string& name, const std::string& atlasFile,
                         const std::string& jsonFile);

private:
    std::map<std::string, engine::SkeletonDataPtr> m_skeletons;
};
