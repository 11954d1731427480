-- The charges demo: W900000085, a rated new business of the property product (a warehouse in
-- Shanghai with its section, a risk and a coverage, 8,000.00 for a year from 1 January 2027), with
-- fees at each level; and the office's tax lines, standard and under each exemption.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000085', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-12-15T00:00:00.000', 'NS', 'CNY', '001', 'T ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd, rating_result_fg)
VALUES ('001', 'W900000085', '1', 0, 0, '000000', 'NS', 'PRP01', 'Y');
INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, status_dt, userid_cd)
VALUES ('W900000085', '1', 'NS', 'ACCEPT', '2026-12-15T10:00:00.000', 'DEMO');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000085', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, 8000, NULL),
       ('W900000085', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai warehouse', 600000, 600000, 8000, NULL),
       ('W900000085', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, 8000, NULL),
       ('W900000085', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, 8000, NULL),
       ('W900000085', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 600000, NULL, 8000, '5000');
-- Fees by level: a percentage (01, 02) or an amount (03, 05, 06).
INSERT INTO tpolfeew (wip_no, wip_iteration_no, charge_type_cd, location_no, section_no, risk_no, coverage_no, fee_desc, fee_pct, fee_amt)
VALUES ('W900000085', '1', '01', 0, 0, 0, 0, 'Stamp Duty', 0.1, 0),
       ('W900000085', '1', '01', 1, 0, 0, 0, 'Stamp Duty', 0, 0),
       ('W900000085', '1', '01', 1, 1, 0, 0, 'Stamp Duty', 0.05, 0),
       ('W900000085', '1', '02', 0, 0, 0, 0, 'Fire Brigade Levy', 0.5, 0),
       ('W900000085', '1', '02', 1, 1, 1, 1, 'Fire Brigade Levy', 0.2, 0),
       ('W900000085', '1', '03', 1, 1, 1, 0, 'Survey Charge', 0, 120),
       ('W900000085', '1', '05', 0, 0, 0, 0, 'Policy Fee', 0, 50),
       ('W900000085', '1', '06', 1, 1, 0, 0, 'Inspection Fee', 0, 250);

-- Tax lines of the demo office for every sub-office: standard (000), under the export
-- exemption (100), under inward reinsurance (010, dearer) and inside the free-trade zone (001).
INSERT INTO tcharge (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, exempt_mask_txt, tax_type_cd, tax_desc, tax_pct)
VALUES ('CHN001', '001', '00', '000', '11', 'Business Tax', 5),
       ('CHN001', '001', '00', '000', '12', 'City Construction Tax', 0.35),
       ('CHN001', '001', '00', '000', '13', 'Education Surcharge', 0.15),
       ('CHN001', '001', '00', '100', '11', 'Business Tax', 2),
       ('CHN001', '001', '00', '010', '11', 'Business Tax', 5),
       ('CHN001', '001', '00', '010', '12', 'City Construction Tax', 0.35),
       ('CHN001', '001', '00', '010', '13', 'Education Surcharge', 0.15),
       ('CHN001', '001', '00', '010', '14', 'Reinsurance Levy', 1),
       ('CHN001', '001', '00', '001', '11', 'Business Tax', 3),
       ('CHN001', '001', '00', '001', '12', 'City Construction Tax', 0.35);
-- Its rating marked every coverage rated.
UPDATE twrkgrid SET rated_fg = 'Y' WHERE wip_no IN ('W900000085') AND level_cd = 'C';
