#pragma once

class Driver;

/// Random taps, drags, text and back keys for that much game time. Requests to quit are ignored.
void RunMonkey(Driver& driver, double seconds);
