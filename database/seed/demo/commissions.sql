-- Commissions of demo WIPs: the endorsement the policy selection hands over and the resumed
-- new business, each with its producers' policy-level shares and a location row, the additional
-- producer's row marked by its role, and the participations kept for the WIP. A new-business WIP
-- made from an imported bank certificate, linked to its master policy.

INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                       endorsement_no, producer_cd, producer_role_cd, location_no, comm_pct, comm_type_cd,
                       comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd)
VALUES ('W900000011', '1', '001', 'P000000001', 0, '000000', 1, 'BRK001', 'L', 0, 12.5, 'P', 'BA', 1250, 10000, 70,
        'DEMO');
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                       endorsement_no, producer_cd, producer_role_cd, location_no, comm_pct, comm_type_cd,
                       comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd)
VALUES ('W900000011', '1', '001', 'P000000001', 0, '000000', 1, '2', 'F', 0, 5, 'P', 'PC', 500, 10000, 30, 'DEMO');
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                       endorsement_no, producer_cd, producer_role_cd, location_no, comm_pct, comm_type_cd,
                       comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd)
VALUES ('W900000011', '1', '001', 'P000000001', 0, '000000', 1, '3', 'D', 0, 2, 'P', NULL, 200, 10000, 0, 'DEMO');
INSERT INTO tprdrpartw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_no, magt_no, addl_producer_no,
                        producer_pct, magt_pct, addl_producer_pct, userid_cd)
VALUES ('W900000011', '1', '001', 'BRK001', '2', '3', 60, 30, 10, 'DEMO');

INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no,
                       producer_cd, producer_role_cd, location_no, comm_pct, comm_type_cd, comm_src_cd, comm_amt,
                       premium_amt, share_pct, userid_cd)
VALUES ('W900000010', '1', '001', 0, '000000', 0, '1', 'L', 0, 12, 'P', 'PC', 600, 5000, 100, 'DEMO');
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no,
                       producer_cd, producer_role_cd, location_no, section_no, section_desc, comm_pct, comm_type_cd,
                       comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd)
VALUES ('W900000010', '1', '001', 0, '000000', 0, '1', 'L', 1, 1, 'Public liability', 12, 'P', 'PC', 600, 5000, 100,
        'DEMO');
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no,
                       producer_cd, producer_role_cd, location_no, comm_pct, comm_type_cd, comm_amt, premium_amt,
                       share_pct, userid_cd)
VALUES ('W900000010', '1', '001', 0, '000000', 0, '3', 'D', 0, 1.5, 'P', 75, 5000, 0, 'DEMO');
INSERT INTO tprdrpartw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_no, magt_no, addl_producer_no,
                        producer_pct, magt_pct, addl_producer_pct, userid_cd)
VALUES ('W900000010', '1', '001', '1', NULL, '3', 80, 0, 20, 'DEMO');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000016', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-10-01T00:00:00.000', '2027-10-01T00:00:00.000', '2026-10-01T00:00:00.000', '2027-10-01T00:00:00.000', '2026-10-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'U', 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000016', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO timpcert_chl (import_no, wip_no, client_rut_no, master_policy_no, import_status)
VALUES (901, 'W900000016', '765432109', 'P000000006', 'Importado con éxito a un WIP');

-- A new-business WIP of the property product rated on its worksheet: two locations with their
-- sections, risks and coverages, the main producer's and the sub-producer's commission split and
-- some of their commissions per coverage already kept (one as an amount).
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, sub_producer_cd, sub_comm_pct, sub_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000017', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 12.5, 'P', 'BRK001', 5, 'P', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000017', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      premium_amt)
VALUES ('W900000017', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', 17250),
       ('W900000017', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Beijing Warehouse', 13500),
       ('W900000017', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', 13500),
       ('W900000017', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', 10000),
       ('W900000017', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 6000),
       ('W900000017', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 'Flood', 4000),
       ('W900000017', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Contents', 3500),
       ('W900000017', '1', 1, 1, 2, 1, 1, 2, 1, 'C', 'Fire and Lightning', 3500),
       ('W900000017', '1', 2, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin Office', 3750),
       ('W900000017', '1', 2, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', 3750),
       ('W900000017', '1', 2, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', 3750),
       ('W900000017', '1', 2, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 3750);
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no,
                       producer_cd, producer_role_cd, location_no, section_no, risk_no, coverage_no, comm_pct,
                       comm_type_cd, comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd)
VALUES ('W900000017', '1', '001', 0, '000000', 0, '1', 'L', 0, 0, 0, 0, 12.5, 'P', 'PC', 2156.25, 17250, 70, 'DEMO'),
       ('W900000017', '1', '001', 0, '000000', 0, '1', 'L', 1, 1, 1, 1, 12.5, 'P', 'PC', 750, 6000, 0, 'DEMO'),
       ('W900000017', '1', '001', 0, '000000', 0, '1', 'L', 1, 1, 1, 2, 10, 'P', 'PC', 400, 4000, 0, 'DEMO'),
       ('W900000017', '1', '001', 0, '000000', 0, 'BRK001', 'F', 0, 0, 0, 0, 5, 'P', 'BA', 862.5, 17250, 30, 'DEMO'),
       ('W900000017', '1', '001', 0, '000000', 0, 'BRK001', 'F', 2, 1, 1, 1, 150, 'A', 'BA', 150, 3750, 0, 'DEMO');
INSERT INTO tprdrpartw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_no, magt_no, addl_producer_no,
                        producer_pct, magt_pct, addl_producer_pct, userid_cd)
VALUES ('W900000017', '1', '001', '1', 'BRK001', NULL, 70, 30, 0, 'DEMO');
