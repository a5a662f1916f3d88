// The address of the module maker's step-by-step guide: a setting of the
// build (KAVELO_GUIDE_MODULE_URL), empty when the build names none.
declare const __GUIDE_MODULE_URL__: string;

export const adresseGuideModule = typeof __GUIDE_MODULE_URL__ === 'string' ? __GUIDE_MODULE_URL__.trim() : '';
