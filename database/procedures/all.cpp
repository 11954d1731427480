/*
 * Fills one procedure catalogue by passing it by reference through a fixed run of register
 * functions, each adding its own group of procedures. Nothing is returned and no state is kept
 * here, so the filled catalogue is the whole result. The calls run strictly from top to bottom,
 * which means a group can build on what an earlier one has already put in. Background jobs enter
 * the same catalogue midway through the run, so a caller reaches them by the same route as the
 * rest.
 */
#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/jobs/job.h"

namespace koru::procedures {

// The caller owns the catalogue and must keep it alive; this function only lends it on. A group
// whose call is removed from this list is no longer registered from here, even though its code
// still compiles and links. Before moving a line, check whether a later group relies on what that
// line registers.
void registerAllProcedures(koru::engine::Catalogue& catalogue) {
    registerTextProcedures(catalogue);
    registerShellProcedures(catalogue);
    registerPolicyProcedures(catalogue);
    registerReferenceProcedures(catalogue);
    registerNumberingProcedures(catalogue);
    registerRequestQueueProcedures(catalogue);
    registerPolicyServiceProcedures(catalogue);
    registerLabelProcedures(catalogue);
    registerRemarkProcedures(catalogue);
    registerClientProcedures(catalogue);
    registerQuickQuoteWipProcedures(catalogue);
    registerPolicySearchProcedures(catalogue);
    registerPolicyLookupProcedures(catalogue);
    registerProductProcedures(catalogue);
    registerWorksheetProcedures(catalogue);
    registerProducerProcedures(catalogue);
    registerProductListProcedures(catalogue);
    registerWorksheetRowProcedures(catalogue);
    registerWorksheetSaveProcedures(catalogue);
    registerGenInfoProcedures(catalogue);
    registerWorksheetDrillProcedures(catalogue);
    registerGenInfoProducerProcedures(catalogue);
    registerGenInfoDateProcedures(catalogue);
    registerGenInfoRenewalProcedures(catalogue);
    registerCurrencyProcedures(catalogue);
    registerGenInfoMasterProcedures(catalogue);
    registerGenInfoCommissionProcedures(catalogue);
    registerGenInfoSaveProcedures(catalogue);
    registerGenInfoRecordProcedures(catalogue);
    registerGenInfoCommitProcedures(catalogue);
    registerOSPBrokerProcedures(catalogue);
    registerGenInfoValidateProcedures(catalogue);
    registerGenInfoMenuProcedures(catalogue);
    registerPolicyDetailProcedures(catalogue);
    registerLocationProcedures(catalogue);
    registerFleetProcedures(catalogue);
    registerSubmissionProcedures(catalogue);
    registerQuoteProcedures(catalogue);
    registerSaveQuoteBindProcedures(catalogue);
    registerPolicyNumberProcedures(catalogue);
    registerQuoteCommandProcedures(catalogue);
    registerWorksheetResumeProcedures(catalogue);
    registerRatingPipelineProcedures(catalogue);
    // Keep this above registerCrimeProcedures, as with the worksheet groups further up: the crime
    // write builds on a write that has to exist by the time it is registered.
    registerLineOfBusinessProcedures(catalogue);
    registerPropertyProcedures(catalogue);
    registerPremiumProcedures(catalogue);
    registerAdditionalInterestProcedures(catalogue);
    registerChargeProcedures(catalogue);
    registerInstalmentPlanProcedures(catalogue);
    registerRatingTermProcedures(catalogue);
    registerTermsProcedures(catalogue);
    registerLiabilityProcedures(catalogue);
    registerRatingAdjustmentProcedures(catalogue);
    registerMarineProcedures(catalogue);
    registerMarineCertificateProcedures(catalogue);
    registerMarineExportProcedures(catalogue);
    registerEntityProcedures(catalogue);
    registerLocationLookupProcedures(catalogue);
    registerCancellationProcedures(catalogue);
    registerDocumentProcedures(catalogue);
    registerEnquirySearchProcedures(catalogue);
    registerPolicySelectProcedures(catalogue);
    registerStdEndorsementProcedures(catalogue);
    registerCopyLocationProcedures(catalogue);
    registerPrintDocProcedures(catalogue);
    registerPrintWorkerProcedures(catalogue);
    registerEndorsementChangeProcedures(catalogue);
    registerRenewalReviewProcedures(catalogue);
    registerWipOfPolicyProcedures(catalogue);
    registerReportProcedures(catalogue);
    registerAdditionalInsuredProcedures(catalogue);
    registerMidtermProcedures(catalogue);
    registerCoverNoteProcedures(catalogue);
    registerDocPrintingProcedures(catalogue);
    // Work the old server did on its own is called the same way.
    jobs::registerJobs(catalogue);
    registerWipHold(catalogue);
    registerRenewalLetterProcedures(catalogue);
    registerMasterLinkProcedures(catalogue);
    registerLiabilityTermsProcedures(catalogue);
    registerSpecialtyProcedures(catalogue);
    registerDeductibleProcedures(catalogue);
    registerVehicleProcedures(catalogue);
    registerLossInformationProcedures(catalogue);
    registerSpecialtyDetailProcedures(catalogue);
    // After the line-of-business writers: the crime write extends the worksheet's own.
    registerCrimeProcedures(catalogue);
    registerEngineeringSurveyProcedures(catalogue);
    // Adds the reads and writes of the three analysis screens. That function only adds entries and
    // looks up none, so its own registration needs nothing from the calls above it. Its place in
    // the list is therefore freer than that of the crime group.
    registerAnalysisProcedures(catalogue);
    registerCbuProcedures(catalogue);
    registerCasualtyProcedures(catalogue);
    registerRiskScheduleProcedures(catalogue);
    registerPolicyStatusProcedures(catalogue);
    registerEnergyProcedures(catalogue);
    registerStockDeclarationProcedures(catalogue);
    registerMarineVesselProcedures(catalogue);
    registerQuoteFollowUpProcedures(catalogue);
    registerLossHistoryProcedures(catalogue);
    registerClaimsProcedures(catalogue);
    registerLinkProcedures(catalogue);
    registerDurlProductProcedures(catalogue);
}

}  // namespace koru::procedures
