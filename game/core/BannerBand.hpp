// The black band above the design area: it fills the strip that the banner scaling uncovers.
#pragma once

namespace engine {
class Node;
}

void addBannerBand(engine::Node& layer);
