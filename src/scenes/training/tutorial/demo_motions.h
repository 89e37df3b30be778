#pragma once

class Animator;
class DemoPlayerRacket;

/// Adds the animator that moves the demo racket as a finger would in each lesson.
Animator& AnimateDemoRacket(DemoPlayerRacket& racket);
