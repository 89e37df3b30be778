#pragma once

class GlobeMotion;
class Node;
class Texture;

/// The globe's maps: its usual one, and the warm one of the second league.
const Texture& EarthByDay();
const Texture& EarthAtDusk();

/// Makes an interface node of that width and height show the Earth, with a marker on the country that faces the viewer.
GlobeMotion& AddGlobe(Node& frame, float size);
