#pragma once

class GlobeMotion;
class Node;

/// Makes an interface node of that width and height show the Earth, with a marker on the country that faces the viewer.
GlobeMotion& AddGlobe(Node& frame, float size);
