-- The package product's adjustment factors and inflation guard elements, and a new-business WIP
-- of it on the rating screen: a warehouse in Suzhou with all five sections, a risk and a coverage
-- under the first; the worksheet is stored, not rated yet.
INSERT INTO tprodadjfact (ref_group_cd, product_cd, sect_cd, risk_cd, cov_cd, factor_cd, effective_dt, factor_desc,
                          factor_type_cd, default_val)
VALUES ('CHN001', 'CBP01', 1, 0, 0, 'DPD', '2024-01-01T00:00:00.000', 'Deluxe package discount', 'D', 0),
       ('CHN001', 'CBP01', 1, 0, 0, 'PSC', '2024-01-01T00:00:00.000', 'Policy surcharge', 'S', 0),
       ('CHN001', 'CBP01', 1, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'CBP01', 1, 0, 0, 'PRT', '2024-01-01T00:00:00.000', 'Fire protection', 'A', 1),
       ('CHN001', 'CBP01', 2, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'CBP01', 3, 0, 0, 'SEC', '2024-01-01T00:00:00.000', 'Security measures', 'A', 1),
       ('CHN001', 'CBP01', 4, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'CBP01', 5, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'CBP01', 1, 1, 0, 'CNS', '2024-01-01T00:00:00.000', 'Construction class', 'A', 1);
INSERT INTO tprodinfg (ref_group_cd, product_cd, sect_cd, risk_cd, cov_cd, effective_dt)
VALUES ('CHN001', 'CBP01', 0, 0, 0, '2024-01-01T00:00:00.000'),
       ('CHN001', 'CBP01', 1, 0, 0, '2024-01-01T00:00:00.000'),
       ('CHN001', 'CBP01', 1, 1, 0, '2024-01-01T00:00:00.000'),
       ('CHN001', 'CBP01', 1, 1, 1, '2024-01-01T00:00:00.000'),
       ('CHN001', 'CBP01', 2, 0, 0, '2024-01-01T00:00:00.000');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000165', '1', 'CHN001', NULL, 0, '000000', 0, 'CBP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000165', '1', 0, 0, '000000', 'NS', 'CBP01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000165', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou warehouse', 2000000, 2000000, 8000, NULL),
       ('W900000165', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Property Damage', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Stock', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 1500000, NULL, 6000, NULL),
       ('W900000165', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Business Interruption', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 3, 0, 0, 3, 0, 0, 'S', 'Money', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 4, 0, 0, 4, 0, 0, 'S', 'Public Liability', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 5, 0, 0, 5, 0, 0, 'S', 'Employee Fidelity', NULL, NULL, NULL, NULL);
