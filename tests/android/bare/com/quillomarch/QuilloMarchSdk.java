package com.quillomarch;

/** An SDK class without a single method. The social plugin is missing altogether. */
public final class QuilloMarchSdk {}
